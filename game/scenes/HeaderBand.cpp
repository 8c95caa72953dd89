// The header: gold with its coin, the mining and smithing levels with their experience
// and a bar each, and the settings button.

#include "engine/platform/Resources.h"
#include "game/l10n/LabelIndex.h"
#include "game/mining/GoldRateText.h"
#include "game/mining/MiningTopPanelInfController.h"
#include "game/scenes/Screens.h"
#include "game/views/HeaderSkillBars.h"
#include "game/views/SceneKit.h"

namespace {

// Lays out the header at fixed positions and wires its widgets to components on the band, which
// are handed the texts and bars to fill. Each call of skillBlock makes one skill's widgets and
// returns pointers to them. The mining level and experience go to MiningTopPanelInfController,
// while HeaderSkillBars takes the smithing texts, both needed amounts and both bars. The gold rate
// component and the settings button go back to the caller, which connects them once the objects
// they work with exist.
constexpr engine::Color kMiningBlue{0.35f, 0.62f, 0.92f, 1};

// Lets the pointer through, so that a press on a picture laid over a button, as in the settings
// button, still reaches the button.
engine::SceneObject& icon(engine::SceneObject& parent, const char* name, const char* picture, engine::Rect box) {
  engine::SceneObject& o = kit::Panel(parent, name, box, kit::kText, 0);
  auto& img = *o.GetComponent<engine::Image>();
  img.picture = engine::LoadPicture(picture);
  img.preserveAspect = true;
  img.blocksPointer = false;
  return o;
}

// Plain pointers to widgets that belong to the scene: good for wiring while the header is built,
// not for keeping past the life of the block.
struct Skill {
  engine::Text* level;
  engine::Text* exp;
  engine::Text* need;
  engine::Image* bar;
};

// One skill block: caption and level on top, the bar, then "exp/needed".
Skill skillBlock(engine::SceneObject& band, const std::string& name, float x, float w, int caption,
                 engine::Color barColor, Labels& labels) {
  engine::SceneObject& block = band.CreateChild(name);
  block.AddComponent<engine::UiRect>().SetBox(x, 6, w, 78);
  labels
      .Bind(kit::Label(block, name + "Caption", {0, 2, w - 40, 24}, "", 15, kit::kTextDim, engine::HAlign::Left),
            caption)
      .wrap = false;
  Skill s{};
  s.level = &kit::Label(block, name + "LvlText", {w - 40, 0, 40, 28}, "", 22, kit::kText, engine::HAlign::Right);
  s.level->bold = true;
  engine::SceneObject& back = kit::Panel(block, name + "BarBack", {0, 32, w, 12}, kit::kBackground, 6);
  engine::SceneObject& fill = kit::Panel(back, name + "Bar", {0, 0, w, 12}, barColor, 6);
  s.bar = fill.GetComponent<engine::Image>();
  // The bar keeps its full width and shows progress through fillAmount, from 0 for empty to 1 for
  // full, so nobody has to resize it.
  s.bar->drawType = engine::DrawType::Filled;
  s.bar->fillMethod = engine::FillMethod::Horizontal;
  s.bar->fillAmount = 0;
  // Right-aligned up to the middle, while the needed amount starts 2 further on and is
  // left-aligned, so the two read as one text whatever their lengths. For a width of 146 they take
  // 0 to 73 and 75 to 146.
  s.exp = &kit::Label(block, name + "XpText", {0, 48, w / 2, 24}, "0", 16, kit::kText, engine::HAlign::Right);
  s.need =
      &kit::Label(block, name + "NeedText", {w / 2 + 2, 48, w / 2 - 2, 24}, "", 16, kit::kText, engine::HAlign::Left);
  for (engine::Text* t : {s.exp, s.need}) t->wrap = false;
  return s;
}

}  // namespace

HeaderParts BuildHeaderBand(ScreenContext& ctx, engine::SceneObject& band) {
  band.AddComponent<engine::Image>().color = kit::kPanelDark;

  icon(band, "GoldIcon", "Ui/coin", {10, 25, 40, 40});
  engine::Text& gold = kit::Label(band, "GoldText", {56, 12, 108, 44}, "0", 28, kit::kText, engine::HAlign::Left);
  gold.bold = true;
  gold.wrap = false;
  engine::Text& rate =
      kit::Label(band, "GoldRateText", {56, 56, 108, 24}, "", 16, {1.0f, 0.82f, 0.25f, 1}, engine::HAlign::Left);
  rate.wrap = false;
  auto& goldRate = band.AddComponent<GoldRateText>();
  goldRate.text = &rate;

  // The blocks run from 168 to 314 and from 324 to 464, between the gold texts, which end at 164,
  // and the settings button at 476. Widening one means moving its neighbours.
  const Skill mining = skillBlock(band, "Mining", 168, 146, LabelIndex::HeaderMiningLevel, kMiningBlue, ctx.labels);
  const Skill smithing =
      skillBlock(band, "Smithing", 324, 140, LabelIndex::HeaderSmithingLevel, kit::kAccent, ctx.labels);

  auto& top = band.AddComponent<MiningTopPanelInfController>();
  top.goldText = &gold;
  top.miningLvlText = mining.level;
  top.miningXpText = mining.exp;
  auto& bars = band.AddComponent<HeaderSkillBars>();
  bars.smithingLvlText = smithing.level;
  bars.smithingXpText = smithing.exp;
  bars.miningNeedText = mining.need;
  bars.smithingNeedText = smithing.need;
  bars.miningBar = mining.bar;
  bars.smithingBar = smithing.bar;

  engine::SceneObject& settings = kit::Panel(band, "SettingsButton", {476, 19, 54, 54}, kit::kButton, 14);
  settings.AddComponent<engine::Button>();
  icon(settings, "SettingsIcon", "Ui/settings", {7, 7, 40, 40});
  return {goldRate, settings};
}
