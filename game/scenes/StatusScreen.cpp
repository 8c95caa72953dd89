// The attribute panel: gold, the two skills, the seven attributes with their fourteen
// level-up buttons and price labels, free points, resets, time played, and the reset
// button (shown at the attribute cap; it asks before it resets).

#include <string>

#include "game/l10n/LabelIndex.h"
#include "game/l10n/MessagesTranslator.h"
#include "game/l10n/UiTranslator.h"
#include "game/rules/Messages.h"
#include "game/scenes/Screens.h"
#include "game/session/Player.h"
#include "game/state/PlayerStats.h"
#include "game/views/AddBtnToggle.h"
#include "game/views/AffordableLook.h"
#include "game/views/AttributeButtons.h"
#include "game/views/ConfirmPanel.h"
#include "game/views/ControlInfField.h"
#include "game/views/LevelStatus.h"
#include "game/views/SceneKit.h"
#include "game/views/StatusPanelControle.h"

namespace {

using engine::HAlign;
using engine::SceneObject;
using engine::Text;

// Rows step by 44 + 2 = 46 from 126, so the seventh, i = 6, spans 402 to 446. The reset button
// takes what is left below, so a change here also changes its height.
constexpr float kRowH = 44, kRowGap = 2, kRowsTop = 126;

// For words that follow the language: the text is bound to a label index. Numbers go through value
// instead, which binds nothing.
Text& caption(ScreenContext& ctx, SceneObject& parent, const std::string& name, engine::Rect box, int label,
              float size = 15) {
  return ctx.labels.Bind(kit::Label(parent, name, box, "", size, kit::kTextDim, HAlign::Left), label);
}

// Shows "0" until something writes to it. Wrapping is off so that a long number stays on one line.
Text& value(SceneObject& parent, const std::string& name, engine::Rect box, float size = 18,
            HAlign align = HAlign::Left) {
  Text& t = kit::Label(parent, name, box, "0", size, kit::kText, align);
  t.bold = true;
  t.wrap = false;
  return t;
}

// A level-up button: the price label first (it is the label the rules write), then "+1".
SceneObject& levelButton(SceneObject& row, const std::string& name, const std::string& key, float x, const char* step) {
  SceneObject& b = kit::Panel(row, name, {x, 2, 128, kRowH - 4}, kit::kButton, 10);
  // The +1 and +10 buttons of an attribute get the same tag, so the tag names the attribute and
  // the object's name, with or without "X10", tells the two apart.
  b.SetTag(key);
  b.AddComponent<engine::Button>();
  Text& price = kit::Label(b, name + "Price", {40, 0, 82, kRowH - 4}, "", 18, kit::kText, HAlign::Right);
  price.bold = true;
  price.wrap = false;
  kit::Label(b, name + "Step", {6, 0, 36, kRowH - 4}, step, 15, kit::kTextDim, HAlign::Left).wrap = false;
  b.AddComponent<LevelStatus>();
  return b;
}

}  // namespace

// Builds the widgets from top to bottom and stores each one the panel has to update in a field of
// StatusPanelControle. The player is given its share of those references at the end, once the
// fields are filled.
void BuildStatusScreen(ScreenContext& ctx, SceneObject& holder) {
  SceneObject& panel = holder.CreateChild("StatusPanel");
  panel.AddComponent<engine::UiRect>().Fill();
  // The panel first: at the start it writes the level texts the price labels are read from.
  auto& status = panel.AddComponent<StatusPanelControle>();

  // Summary: gold and skills on the left; resets, free points and time played on the right.
  SceneObject& summary = kit::Panel(panel, "StatusSummary", {8, 4, 524, 98}, kit::kPanel, 12);
  caption(ctx, summary, "StatusGoldCaption", {12, 4, 150, 22}, LabelIndex::StatusGold);
  status.goldText = &value(summary, "StatusGoldText", {162, 4, 136, 22});
  caption(ctx, summary, "StatusMiningCaption", {12, 27, 150, 22}, LabelIndex::StatusMiningLevel);
  status.levelText = &value(summary, "StatusMiningLevelText", {162, 27, 34, 22});
  status.expText = &value(summary, "StatusMiningExpText", {198, 27, 104, 22}, 14);
  caption(ctx, summary, "StatusSmithingCaption", {12, 50, 150, 22}, LabelIndex::SmithingLevel);
  status.smithingLevelText = &value(summary, "StatusSmithingLevelText", {162, 50, 34, 22});
  status.smithingExpText = &value(summary, "StatusSmithingExpText", {198, 50, 104, 22}, 14);
  caption(ctx, summary, "PontosCaption", {12, 73, 150, 22}, LabelIndex::AttributeTotal);
  status.pontosText = &value(summary, "PontosText", {162, 73, 80, 22});

  caption(ctx, summary, "ResetCaption", {306, 4, 120, 22}, LabelIndex::Resets);
  status.resetText = &value(summary, "ResetText", {426, 4, 86, 22}, 18, HAlign::Right);
  // This is the caption beside the number, kept in a field of its own; the number itself is
  // pontosAGastar on the next line.
  status.pontosAGastarText = &caption(ctx, summary, "PontosAGastarText", {306, 27, 120, 22}, LabelIndex::FreePoints);
  status.pontosAGastar = &value(summary, "PontosAGastar", {426, 27, 86, 22}, 18, HAlign::Right);
  status.pontosAGastar->color = kit::kAccent;
  caption(ctx, summary, "TimeCaption", {306, 50, 206, 22}, LabelIndex::TimePlayed);
  status.timeOnLine = &value(summary, "TimeOnLine", {306, 73, 206, 22}, 15, HAlign::Right);

  // Column captions over the attribute rows.
  caption(ctx, panel, "AttributeColumn", {20, 104, 140, 20}, LabelIndex::StatusAttributeColumn, 13);
  caption(ctx, panel, "BaseColumn", {160, 104, 50, 20}, LabelIndex::BaseValue, 13).hAlign = HAlign::Center;
  Text& bonus = caption(ctx, panel, "BonusColumn", {200, 104, 76, 20}, LabelIndex::BonusValue, 12);
  bonus.hAlign = HAlign::Center;
  bonus.wrap = false;
  caption(ctx, panel, "BuyColumn", {274, 104, 258, 20}, LabelIndex::StatusBuyColumn, 13).hAlign = HAlign::Center;

  // The seven attributes, in the order the buttons are listed.
  const int names[] = {LabelIndex::OfflineTime, LabelIndex::OfflineEfficiency,
                       LabelIndex::Strength,    LabelIndex::Dexterity,
                       LabelIndex::Greed,       LabelIndex::Luck,
                       LabelIndex::Discovery};
  // Holds the addresses of the panel's fields, so the loop below can fill a different field on
  // each pass. The names, both field arrays and kSceneNames are read with one index and must stay
  // in the same order.
  engine::Ref<Text>* bases[] = {&status.offlineTime,   &status.offlineEfficiency, &status.forcaText,
                                &status.destrezaText,  &status.gananciaText,      &status.sorteText,
                                &status.descobertaText};
  engine::Ref<Text>* effective[] = {&status.offlineTimeReset,   &status.offlineEfficiencyReset, &status.forcaResetText,
                                    &status.destrezaResetText,  &status.gananciaResetText,      &status.sorteResetText,
                                    &status.descobertaResetText};
  auto& look = panel.AddComponent<AffordableLook>();
  look.normal = kit::kButton;
  // The loop runs over kSceneNames while the arrays above hold seven entries, so an attribute
  // added to that list needs an entry in all three, or the loop reads past their ends.
  for (size_t i = 0; i < attribute_buttons::kSceneNames.size(); ++i) {
    const std::string scene = attribute_buttons::kSceneNames[i];
    const std::string key = attribute_buttons::Key(scene);
    // For the third attribute, i = 2, this gives 126 + 2 * 46 = 218.
    const float y = kRowsTop + static_cast<float>(i) * (kRowH + kRowGap);
    SceneObject& row = kit::Panel(panel, scene + "Row", {8, y, 524, kRowH}, i % 2 ? kit::kPanelDark : kit::kPanel, 10);
    caption(ctx, row, scene + "Name", {12, 0, 150, kRowH}, names[i], 17).color = kit::kText;
    *bases[i] = &value(row, scene, {152, 0, 50, kRowH}, 20, HAlign::Center);
    Text& eff = value(row, scene + "Reset", {198, 0, 64, kRowH}, 16, HAlign::Center);
    // Undoes the bold that value sets, so this second number looks weaker than the base value
    // beside it.
    eff.bold = false;
    eff.color = kit::kTextDim;
    *effective[i] = &eff;
    // Buttons go in by pairs, +1 before +10, so attribute i has entries 2i and 2i + 1: the third
    // attribute has 4 and 5.
    look.buttons.push_back(levelButton(row, "Add" + scene, key, 266, "+1"));
    look.buttons.push_back(levelButton(row, "Add" + scene + "X10", key, 392, "+10"));
  }
  panel.AddComponent<AddBtnToggle>();

  // The reset, at the cap: one wide button saying what it does; it asks before it runs.
  const float resetY = kRowsTop + 7 * (kRowH + kRowGap) + 2;
  // With seven rows resetY is 126 + 322 + 2 = 450, which leaves a height of 504 - 450 - 4 = 50.
  // The 7 is written out there, so it has to follow the number of attributes.
  SceneObject& reset = kit::Panel(panel, "ResetButton", {8, resetY, 524, 504 - resetY - 4}, kit::kAccent, 12);
  engine::Button& resetButton = reset.AddComponent<engine::Button>();
  Text& resetCaption =
      ctx.labels.Bind(kit::Label(reset, "ResetButtonText", {10, 0, 110, 504 - resetY - 4}, "", 22, kit::kBackground),
                      LabelIndex::ResetButton);
  resetCaption.bold = true;
  Text& info = ctx.labels.Bind(
      kit::Label(reset, "ResetInfo", {124, 2, 392, 504 - resetY - 8}, "", 12, kit::kBackground, HAlign::Left),
      LabelIndex::ResetInfo);
  info.vAlign = engine::VAlign::Middle;
  // The handler runs long after this function has returned, so it captures the world and not ctx;
  // the world must outlive the button. The question is looked up on the press, and is empty if
  // there is no translator.
  resetButton.OnRelease([&world = ctx.world] {
    UiTranslator* labels = UiTranslator::translator.Get();
    const std::string question = labels ? labels->GetMessage(LabelIndex::ResetQuestion) : std::string();
    ConfirmPanel::Ask(question, [&world] {
      // The reset comes first: the broadcast tells the scene about a reset already made, and the
      // message further down reads the free points as they stand after it.
      if (Player* p = Player::instance.Get()) p->ResetPress();
      // The deposit slots follow a reset; the mining screen answers this message.
      for (SceneObject* top : world.Roots()) engine::Broadcast(*top, msg::ResetActionBoxes);
      // Message 25 is followed by the number of free points. Without a translator or player stats
      // the message is left out, but the reset has still been done.
      if (MessagesTranslator* m = MessagesTranslator::instance.Get(); m && PlayerStats::stats)
        ControlInfField::Post(m->GetMessage(25) + std::to_string(PlayerStats::stats->pontosGastar));
    });
  });
  // Hidden from the start; the panel and the player both receive a reference to it below, so
  // either can show it.
  reset.SetShown(false);
  status.resetBtn = reset;

  ctx.player.resetBtn = reset;
  // Read back from the panel's fields, so these lines must stay after the summary is built. Panel
  // and player then refer to the same two texts.
  ctx.player.pontosAGastar = status.pontosAGastar.Get();
  ctx.player.pontosAGastarText = status.pontosAGastarText.Get();
}
