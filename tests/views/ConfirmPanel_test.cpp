// The confirmation panel: confirm runs the action, cancel and Esc ("Dismiss") do not.

#include <gtest/gtest.h>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/views/ConfirmPanel.h"

namespace {

// Puts questions to a hand-built confirmation panel through the static ConfirmPanel::Ask and
// counts which callback runs. The constructor makes the panel, its buttons and labels, hides it,
// adds it to the world and steps once; only then can a test ask and answer. Answers come as button
// clicks or as a Dismiss broadcast. The last test uses a world with no panel, where Ask must
// return false.
class Confirm : public ::testing::Test {
 public:
  Confirm() {
    // Built aside, as the scene is: the panel wires its buttons when it enters the scene.
    auto tree = engine::SceneObject::Create("ConfirmPanel");
    // These raw pointers stay usable after the local handle goes out of scope, because the world
    // holds the tree from AddObject on.
    panelObject = tree.get();
    auto button = [&](const char* name) -> engine::SceneObject& {
      auto& b = panelObject->CreateChild(name);
      b.AddComponent<engine::Button>();
      return b;
    };
    engine::SceneObject& ok = button("ConfirmButton");
    engine::SceneObject& back = button("CancelButton");
    caption = &ok.CreateChild("Caption").AddComponent<engine::Text>();
    // The caption the panel must return to after a question that brought its own, such as
    // "Delete".
    caption->text = "Confirm";
    text = &panelObject->CreateChild("Text").AddComponent<engine::Text>();
    auto& c = panelObject->AddComponent<ConfirmPanel>();
    c.message = text;
    c.confirmCaption = caption;
    c.confirmButton = ok;
    c.cancelButton = back;
    // Starts closed, so a panel found open later was opened by Ask.
    panelObject->SetShown(false);
    world.AddObject(tree);
    world.Step(0.02);
  }
  void Click(const char* name) { panelObject->FindChild(name)->GetComponent<engine::Button>()->Click(); }

  engine::World world;
  engine::SceneObject* panelObject;
  engine::Text* caption;
  engine::Text* text;
  int confirmed = 0, cancelled = 0;
  std::function<void()> yes = [this] { ++confirmed; };
  std::function<void()> no = [this] { ++cancelled; };
};

TEST_F(Confirm, EachAnswerRunsItsActionOnceAndCloses) {
  struct Case {
    const char* what;
    // Takes the fixture as an argument, so the lambdas in the table capture nothing. They reach
    // its members through a Confirm&, which works from the derived test class only because those
    // members are public.
    std::function<void(Confirm&)> answer;
    int confirmed, cancelled;
  };
  const Case cases[] = {
      {"confirm", [](Confirm& t) { t.Click("ConfirmButton"); }, 1, 0},
      {"cancel", [](Confirm& t) { t.Click("CancelButton"); }, 0, 1},
      {"Esc", [](Confirm& t) { t.panelObject->Broadcast("Dismiss"); }, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The three cases share one fixture, so the counters restart for each and the expected numbers
    // stay per case.
    confirmed = cancelled = 0;
    ASSERT_TRUE(ConfirmPanel::Ask("Delete everything?", yes, no, "Delete"));
    EXPECT_TRUE(panelObject->Shown());
    EXPECT_EQ(text->text, "Delete everything?");
    EXPECT_EQ(caption->text, "Delete");
    c.answer(*this);
    c.answer(*this);  // a second press on a closed panel does nothing
    EXPECT_EQ(confirmed, c.confirmed);
    EXPECT_EQ(cancelled, c.cancelled);
    EXPECT_FALSE(panelObject->Shown());
    EXPECT_EQ(caption->text, "Confirm");
  }
}

TEST_F(Confirm, ANewQuestionCancelsTheOpenOne) {
  ConfirmPanel::Ask("first", yes, no);
  int second = 0;
  // Asked while "first" is still open: that question's cancel action runs once, and the confirm
  // click afterwards reaches only the second action.
  ConfirmPanel::Ask("second", [&] { ++second; });
  EXPECT_EQ(cancelled, 1);
  Click("ConfirmButton");
  EXPECT_EQ(second, 1);
  EXPECT_EQ(confirmed, 0);
}

TEST(ConfirmPanelAbsent, AskRunsNothingWithoutAPanel) {
  // A plain TEST with its own world, since the Confirm fixture would add a panel.
  engine::World world;
  bool ran = false;
  EXPECT_FALSE(ConfirmPanel::Ask("?", [&] { ran = true; }));
  EXPECT_FALSE(ran);
}

}  // namespace
