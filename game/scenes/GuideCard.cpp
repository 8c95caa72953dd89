// The first-run guide on the Mine tab, over the ore section: a title, the five steps with
// their ticks, a line for when all are done, and the button that hides it for good.

#include <array>

#include "game/l10n/LabelIndex.h"
#include "game/mining/FirstSteps.h"
#include "game/mining/ManageActionBoxes.h"
#include "game/scenes/Screens.h"
#include "game/views/SceneKit.h"

// Lays out the card's widgets and hands them to a FirstSteps component placed on the card itself,
// together with the action slots. Nothing here decides which step is done: the component gets a
// mark and a line for each step, plus the closing line, to work on. Both the card and its closing
// line start hidden.
void BuildGuideCard(ScreenContext& ctx, engine::SceneObject& holder, ManageActionBoxes& slots) {
  engine::SceneObject& card = kit::Panel(holder, "GuideCard", {8, 404, 524, 152}, kit::kPanel, 14);
  kit::Panel(card, "GuideEdge", {0, 0, 6, 152}, kit::kAccent, 3).GetComponent<engine::Image>()->blocksPointer = false;
  engine::Text& title = kit::Label(card, "GuideTitle", {18, 6, 380, 30}, "", 20, kit::kAccent, engine::HAlign::Left);
  title.bold = true;
  ctx.labels.Bind(title, LabelIndex::GuideTitle);
  engine::Button& hide =
      ctx.labels.Button(card, "GuideDismissButton", {410, 6, 104, 44}, LabelIndex::GuideDismiss, kit::kButton, 18)
          .button;

  auto& guide = card.AddComponent<FirstSteps>();
  guide.card = card;
  guide.slots = &slots;
  const std::array<int, FirstSteps::kSteps> steps{LabelIndex::GuideResearch, LabelIndex::GuideMine,
                                                  LabelIndex::GuideKeepOre, LabelIndex::GuideSmelt,
                                                  LabelIndex::GuidePickaxe};
  // Index i ties a label to its mark and its line, so the order of steps is the order FirstSteps
  // sees. Rows are 21 high from y 38: the fifth starts at 122 and ends at 143, inside the card's
  // 152.
  for (size_t i = 0; i < steps.size(); ++i) {
    const float y = 38 + static_cast<float>(i) * 21;
    engine::Text& mark = kit::Label(card, "GuideMark" + std::to_string(i), {18, y, 22, 21}, "", 16, kit::kTextDim);
    engine::Text& line =
        kit::Label(card, "GuideStep" + std::to_string(i), {44, y, 470, 21}, "", 15, kit::kText, engine::HAlign::Left);
    line.wrap = false;
    ctx.labels.Bind(line, steps[i]);
    guide.marks[i] = &mark;
    guide.lines[i] = &line;
  }
  // Covers the same area as the five rows, 38 to 143, so it must start hidden or it would be drawn
  // across them.
  engine::Text& done = kit::Label(card, "GuideDoneText", {18, 38, 496, 105}, "", 22, kit::kAccent);
  done.bold = true;
  ctx.labels.Bind(done, LabelIndex::GuideDone);
  done.Object().SetShown(false);
  guide.doneLine = &done;
  // The handler looks the guide up through a Ref at each press and does nothing when that comes
  // back empty.
  engine::Ref<FirstSteps> ref = &guide;
  hide.OnRelease([ref] {
    if (FirstSteps* g = ref.Get()) g->Dismiss();
  });
  card.SetShown(false);
}
