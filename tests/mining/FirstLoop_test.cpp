// What the mining screen tells a new player: one ore description at a time, the action bar
// once the deposit it names has run dry, and a smelt short of an ore that the deposits sell.

#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/l10n/LabelIndex.h"
#include "game/l10n/MessagesTranslator.h"
#include "game/l10n/UiTranslator.h"
#include "game/views/ControlInfField.h"
#include "game/views/SceneKit.h"
#include "tests/mining/MiningFixture.h"

class FirstLoop : public MiningFixture {
 protected:
  void Pick(const char* code) { world.Find("OreList")->FindChild(code)->GetComponent<engine::Button>()->Click(); }
  std::string Text(const char* name) { return TextOf(*world.Find(name)); }
  std::string Label(int i) { return UiTranslator::translator->GetMessage(i); }
  int Descriptions() {
    int n = 0;
    for (engine::SceneObject* o : world.Find("OreDescriptionPanel")->Descendants())
      if (o->Name() == "OreDescription" && !o->PendingDestroy()) ++n;
    return n;
  }
  std::string Feed() {
    const ControlInfField& f = *ControlInfField::infField.Get();
    return f.evenEvenOlderTexto + "|" + f.evenOlderTexto + "|" + f.oldTexto + "|" + f.texto;
  }
};

TEST_F(FirstLoop, TwoPicksInOneFrameOverADescriptionLeaveOne) {
  StartWith({});
  stats().oresDescobertos = 1;
  world.Step(1.0 / 64);
  world.Step(1.0 / 64);
  Pick("M0");
  world.Step(1.0 / 64);
  ASSERT_EQ(Descriptions(), 1);
  Pick("M1");
  Pick("M0");
  world.Step(1.0 / 64);
  EXPECT_EQ(Descriptions(), 1);
  EXPECT_EQ(Text("OreType"), "Copper");
}

TEST_F(FirstLoop, ADryDepositClearsTheMiningCaption) {
  StartWith({Copper("a", 3)});
  ManageActions& w = *workers().at(0);
  w.ops = 5;
  w.SetDoingAction();
  Pick("M0");
  ASSERT_EQ(Text("CurrentActionText"), MessagesTranslator::instance->GetMessage(27));
  ASSERT_EQ(Text("CurrentAction"), "Copper");
  world.Step(1.0 / 64);  // its one tick takes the last ore
  world.Step(1.0 / 64);
  EXPECT_EQ(Text("CurrentActionText"), Label(LabelIndex::NoActionRunning));
  EXPECT_EQ(Text("CurrentAction"), "");
}

TEST_F(FirstLoop, ASmeltShortOfAnOreTheDepositsSellSaysHowToKeepIt) {
  for (bool selling : {true, false}) {
    SCOPED_TRACE(selling);
    Fresh();
    StartWith({Copper("a", 100000)});
    ManageActions& w = *workers().at(0);
    if (!selling) w.SetAutoSell();  // the deposit keeps its ore
    w.SetDoingAction();
    world.Find("SmithingList")->FindChild("B0")->GetComponent<engine::Button>()->Click();
    // At once, not after the bar has filled: what is missing, and (when sold) why.
    const std::string shortfall = Label(LabelIndex::MaterialsShort) + " Copper 0/2";
    const std::string hint = Label(LabelIndex::SoldByDepositsStart) + " Copper " + Label(LabelIndex::SoldByDepositsEnd);
    EXPECT_EQ(ControlInfField::infField->texto, shortfall);
    EXPECT_EQ(Text("BarMissing"), selling ? shortfall + ". " + hint : shortfall);
    EXPECT_EQ(Text("CurrentActionText"), shortfall);
    EXPECT_EQ(Text("CurrentAction"), "Bronze Bar");
  }
}

TEST_F(FirstLoop, TheCloseDepositDialogPutsCancelLeftAsEveryDialogDoes) {
  StartWith({Copper("a", 1000)});
  workers().at(0)->FecharMina();
  world.Step(1.0 / 64);
  world.Find("ConfirmPanel")->SetShown(true);  // laid out beside it
  engine::ComputeLayout(world, kit::kScreen);
  auto x = [&](const char* name) { return world.Find(name)->GetComponent<engine::UiRect>()->rect.x; };
  EXPECT_LT(x("CancelClose"), x("ConfirmClose"));
  EXPECT_LT(x("CancelButton"), x("ConfirmButton")) << "the confirmation panel's order";
}
