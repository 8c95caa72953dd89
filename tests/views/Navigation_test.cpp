// The panel switch and the main screen's frame: holders, hiding without stopping.

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "game/views/ConfirmPanel.h"
#include "game/views/OpenClosePanels.h"
#include "tests/views/MainSceneFixture.h"

namespace {

TEST(OpenClosePanels, HidesNestedHoldersAndShowsTheChosenOneEvenIfItWasAmongThem) {
  engine::World world;
  auto& root = world.CreateObject("MainParentPanels");
  auto& a = root.CreateChild("AHolder");
  auto& nested = a.CreateChild("NestedHolder");
  auto& b = root.CreateChild("BHolder");
  auto& plain = root.CreateChild("Panel");
  auto& sw = root.AddComponent<OpenClosePanels>();
  sw.mainParentPanel = root;
  // The holder to open lies inside AHolder, which gets hidden as well. Shown() answers for the
  // object itself and not for its parents, so nested reads as shown under a hidden a.
  sw.CloseAllToOpenNew(nested);
  EXPECT_FALSE(a.Shown());
  EXPECT_TRUE(nested.Shown());
  EXPECT_FALSE(b.Shown());
  EXPECT_TRUE(plain.Shown()) << "not a holder";
  EXPECT_TRUE(root.Shown());
  a.SetShown(true);
  // nested is still shown from the first call, and a was just shown by hand. The holders are
  // hidden first and the chosen one shown last, which leaves a open with nested closed inside it.
  sw.CloseAllToOpenNew(a);
  EXPECT_TRUE(a.Shown());
  EXPECT_FALSE(nested.Shown()) << "hidden though it sat inside the one to open";
}

class Frame : public MainSceneFixture {};

TEST_F(Frame, TabsOpenOneHolderAndHiddenScreensKeepRunning) {
  Start();
  stats().gold = 1000;
  world.Advance(1.1);
  Click("TabHero");
  EXPECT_TRUE(Find("StatusHolder").Shown());
  EXPECT_FALSE(Find("MiningHolder").Shown());
  // The header's top panel runs whatever tab is open, and the attribute panel shows the gold.
  stats().gold = 20000;
  // Just over a second passes because the header writes its gold at most once a second; a shorter
  // wait could still find the old text.
  world.Advance(1.1);
  EXPECT_EQ(Text("GoldText"), "20k");
  EXPECT_EQ(Text("StatusGoldText"), "20k");
  Click("TabBag");
  EXPECT_FALSE(Find("StatusHolder").Shown());
  EXPECT_TRUE(Find("InventoryHolder").Shown());
}

TEST_F(Frame, EscCancelsAnOpenQuestionBeforeAnythingElse) {
  Start();
  int confirmed = 0, cancelled = 0;
  ASSERT_TRUE(ConfirmPanel::Ask(
      "?", [&] { ++confirmed; }, [&] { ++cancelled; }));
  // One press and release of Escape must run the cancel callback once and the confirm callback not
  // at all.
  world.KeyEvent(engine::Key::Escape, true);
  world.KeyEvent(engine::Key::Escape, false);
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(confirmed, 0);
  EXPECT_FALSE(Find("ConfirmPanel").Shown());
  EXPECT_FALSE(Find("SettingsHolder").Shown()) << "that Esc only closed the question";
}

}  // namespace
