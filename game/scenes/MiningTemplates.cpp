// The mining screen's templates. Sizes are for the 524-pixel-wide deposit list.

#include "game/scenes/MiningTemplates.h"

#include <string>

#include "engine/platform/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/l10n/LabelIndex.h"
#include "game/mining/ManageActionBoxesBuy.h"
#include "game/mining/ManageActions.h"
#include "game/mining/Mining.h"
#include "game/mining/TableText.h"
#include "game/rules/GameData.h"
#include "game/views/DismissPanel.h"
#include "game/views/SceneKit.h"

namespace mining_templates {
namespace {

using engine::SceneObject;

constexpr engine::Color kDim{0.68f, 0.71f, 0.78f, 1};
constexpr engine::Color kCloseRed{0.55f, 0.22f, 0.22f, 1};
constexpr const char* kNugget = "Itens/Ores/nugget";

// Starts a template that has a height of its own, placed at top 0. The object has no parent here,
// so the returned shared pointer is what keeps it alive until a screen part stores it.
Template root(const char* name, float height) {
  Template t = SceneObject::Create(name);
  t->AddComponent<engine::UiRect>().SetRow(0, height);
  return t;
}

// A caption that follows the label table in every copy.
engine::Text& caption(SceneObject& parent, std::string name, engine::Rect box, int index, float size = 14,
                      engine::Color color = kDim, engine::HAlign align = engine::HAlign::Left) {
  // The English text is written at once, and the index is kept in a TableText on the same object,
  // so each copy carries what it needs to look up its own words. Labels::Bind would not do here:
  // it holds a single text per table entry, while a template may be copied many times.
  engine::Text& t = kit::Label(parent, std::move(name), box, GameData::LabelEn(index), size, color, align);
  t.Object().AddComponent<TableText>().index = index;
  return t;
}

// Starts empty for a component to fill. With wrap off, a number too wide for its box stays on one
// line and does not break into a second one.
engine::Text& value(SceneObject& parent, std::string name, engine::Rect box, float size = 20) {
  engine::Text& t = kit::Label(parent, std::move(name), box, "", size, kit::kText, engine::HAlign::Left);
  t.bold = true;
  t.wrap = false;
  return t;
}

// Returns the button together with its caption, because DepositPanel hands both to its worker; the
// other callers take only the button.
kit::TextButton button(SceneObject& parent, std::string name, engine::Rect box, int index, engine::Color color,
                       float size) {
  const kit::TextButton b = kit::CaptionedButton(parent, std::move(name), box, GameData::LabelEn(index), color, size);
  b.caption.Object().AddComponent<TableText>().index = index;
  return b;
}

// The picture lets the pointer through, so in OreButton a press on the nugget still reaches the
// button that spans the row. The nugget is only the picture it starts with.
engine::Image& picture(SceneObject& parent, std::string name, engine::Rect box) {
  SceneObject& o = parent.CreateChild(std::move(name));
  o.AddComponent<engine::UiRect>().SetBox(box.x, box.y, box.w, box.h);
  auto& img = o.AddComponent<engine::Image>();
  img.picture = engine::LoadPicture(kNugget);
  img.preserveAspect = true;
  img.blocksPointer = false;
  return img;
}

}  // namespace

// An empty row, as high as the research and buy boxes; a deposit panel needs 150 and does not fit
// in 84.
Template SlotBox() { return root("ActionBox", 84); }

Template ResearchBox() {
  Template t = root("ResearchBox", 84);
  auto& img = t->AddComponent<engine::Image>();
  img.color = kit::kPanel;
  img.cornerRadius = 12;
  // The whole row is the button, so what lies on top of it must not catch the press; that is why
  // the icon's image below gives up blocking the pointer.
  t->AddComponent<engine::Button>();
  // A corner radius of 30 on a 60-pixel square makes a circle, and a top of 12 centres it in the
  // 84-pixel row.
  SceneObject& plus = kit::Panel(*t, "ResearchIcon", {14, 12, 60, 60}, kit::kPanelDark, 30);
  plus.GetComponent<engine::Image>()->blocksPointer = false;
  kit::Label(plus, "ResearchPlus", {0, 0, 60, 60}, "+", 40, kit::kAccent).bold = true;
  caption(*t, "ResearchText", {90, 0, 420, 84}, LabelIndex::ResearchDeposit, 22, kit::kAccent).bold = true;
  return t;
}

Template BuyBox() {
  Template t = root("BuyBox", 84);
  auto& img = t->AddComponent<engine::Image>();
  img.color = kit::kPanelDark;
  img.cornerRadius = 12;
  auto& buy = t->AddComponent<ManageActionBoxesBuy>();
  caption(*t, "BuyCaption", {16, 8, 200, 22}, LabelIndex::BuySlotPrice);
  // The component is given the price text and the button directly, so neither is found by name or
  // by place among the children.
  buy.costToBuyText = &value(*t, "CostToBuyText", {16, 32, 240, 40}, 28);
  buy.buyButton = &button(*t, "BuyButton", {292, 14, 220, 56}, LabelIndex::BuySlot, kit::kAccent, 18).button;
  return t;
}

Template ClosePanel() {
  Template t = SceneObject::Create("ClosePanel");
  t->AddComponent<engine::UiRect>().Fill();
  auto& img = t->AddComponent<engine::Image>();
  img.color = kit::kPanel;
  img.cornerRadius = 12;
  auto& dismiss = t->AddComponent<DismissPanel>();
  // Closing is to remove this panel, not just hide it. The away summary on the mining screen uses
  // the same component without this flag.
  dismiss.removeOnClose = true;
  // Title, question, cost, its caption, confirm, cancel: the worker fills the first,
  // third and fifth.
  auto& parts = t->AddComponent<DepositClosePanel>();
  // The order in which the parts are created is part of the contract given in the header, so a new
  // part belongs after the last one.
  engine::Text& title = kit::Label(*t, "CloseTitle", {20, 28, 484, 40}, "", 30, kit::kAccent);
  title.bold = true;
  parts.title = &title;
  caption(*t, "CloseQuestion", {20, 76, 484, 32}, LabelIndex::CloseDepositQuestion, 22, kit::kText,
          engine::HAlign::Center);
  engine::Text& cost = kit::Label(*t, "CloseCostText", {20, 150, 484, 48}, "", 36);
  cost.bold = true;
  parts.cost = &cost;
  // Stands above the cost on screen (y 122 against 150) but is created after it. Made earlier, it
  // would become the third child and push the cost to fourth.
  caption(*t, "CloseCostCaption", {20, 122, 484, 26}, LabelIndex::CloseDepositCost, 16, kDim, engine::HAlign::Center);
  // Cancel on the left, Confirm on the right, as in every dialog (the order of the children
  // stays).
  parts.confirm = &button(*t, "ConfirmClose", {274, 228, 190, 60}, LabelIndex::Confirm, kit::kAccent, 22).button;
  // Created last, as the sixth child, though it stands on the left: before Confirm it would take
  // the fifth place.
  dismiss.closeButton = &button(*t, "CancelClose", {60, 228, 190, 60}, LabelIndex::Cancel, kit::kButton, 22).button;
  return t;
}

// The close panel does not become a child of the deposit panel. It is only stored on the worker as
// the template to use when a deposit is to be closed.
Template DepositPanel(const Template& closePanel) {
  Template t = root("DepositPanel", 150);
  auto& img = t->AddComponent<engine::Image>();
  img.color = kit::kPanel;
  img.cornerRadius = 12;
  auto& w = t->AddComponent<ManageActions>();
  w.ClosePanel = closePanel;
  w.oreColor = &picture(*t, "OreColor", {12, 12, 64, 64});
  // A dot of 14 pixels with radius 7, laid over the top right corner of the ore picture: it covers
  // x 66 to 80, and the picture ends at 76.
  SceneObject& light = kit::Panel(*t, "MiningLight", {66, 8, 14, 14}, kit::kTextDim, 7);
  w.miningLight = light.GetComponent<engine::Image>();
  w.miningLight->blocksPointer = false;
  caption(*t, "DifficultyCaption", {90, 42, 84, 22}, LabelIndex::DepositDifficulty);
  w.dificuldadeText = &value(*t, "DificuldadeText", {176, 42, 68, 22}, 16);  // room for "12345%"
  // Has to stay the fifth child, after the picture, the light, the difficulty caption and its
  // value. A part added above this line would shift it.
  w.title = &value(*t, "DepositTitle", {90, 8, 276, 32}, 24);
  caption(*t, "ExpModCaption", {246, 42, 70, 22}, LabelIndex::DepositExpModShort);
  // A gap after the caption: scaled down, its last letter would touch the number.
  w.xpMultiplierText = &value(*t, "XpMultiplierText", {320, 42, 46, 22}, 16);

  // The three rates stand in columns of 112 pixels with gaps of 4, at x 12, 128 and 244. The last
  // ends at 356, which leaves 16 before the controls at 372.
  caption(*t, "OpsCaption", {12, 72, 112, 18}, LabelIndex::DepositOre, 13);
  w.opsText = &value(*t, "OpsText", {12, 90, 112, 26});
  caption(*t, "GpsCaption", {128, 72, 112, 18}, LabelIndex::Gold, 13);
  w.gpsText = &value(*t, "GpsText", {128, 90, 112, 26});
  // Takes exactly the box of GpsText, so the two forms of the gold rate lie on top of each other.
  // The veil is a child of this one and leaves the plain text alone.
  engine::Text& faded = value(*t, "GpsTextFaded", {128, 90, 112, 26});
  w.gpsTextFaded = &faded;
  // Kept, not sold: the gold rate shows through a veil.
  SceneObject& veil = kit::Panel(faded.Object(), "GpsVeil", {0, 0, 112, 26}, {0.16f, 0.18f, 0.23f, 0.6f}, 0);
  veil.GetComponent<engine::Image>()->blocksPointer = false;
  caption(*t, "EpsCaption", {244, 72, 112, 18}, LabelIndex::Experience, 13);
  w.epsText = &value(*t, "EpsText", {244, 90, 112, 26});
  caption(*t, "OreLeftCaption", {12, 120, 128, 24}, LabelIndex::DepositOreLeft);
  w.qtdRemainingTxt = &value(*t, "QtdRemainingText", {142, 117, 160, 28});

  const kit::TextButton mine = button(*t, "MiningSwitch", {372, 8, 140, 44}, LabelIndex::DepositMine, kit::kButton, 22);
  // Despite the field's name, this is the caption's text and not the image of the button.
  w.miningBtnColor = &mine.caption;
  w.miningSwitch = &mine.button;
  SceneObject& toggle = kit::Panel(*t, "DepositAutoSell", {372, 57, 40, 40}, kit::kPanelDark, 8);
  auto& autoSell = toggle.AddComponent<engine::Toggle>();
  // The toggle starts on and its check mark is left visible, so the two agree before the worker
  // touches them.
  autoSell.isOn = true;
  w.autoSellSwitch = &autoSell;
  SceneObject& check = kit::Panel(toggle, "DepositAutoSellCheck", {8, 8, 24, 24}, kit::kAccent, 5);
  check.GetComponent<engine::Image>()->blocksPointer = false;
  w.autoSellCheck = check;
  caption(*t, "DepositAutoSellText", {418, 57, 96, 40}, LabelIndex::AutoSell, 14, kit::kText);
  // Last of the right-hand column: the controls cover y 8 to 52, 57 to 97 and 102 to 146, with
  // gaps of 5, inside a panel 150 high.
  w.closeButton = &button(*t, "CloseDeposit", {372, 102, 140, 44}, LabelIndex::DepositClose, kCloseRed, 16).button;
  return t;
}

// Fills whatever it is placed in, but its boxes are laid out for the mining screen's description
// panel of 320 by 150.
Template OreDescription() {
  Template t = SceneObject::Create("OreDescriptionTemplate");
  t->AddComponent<engine::UiRect>().Fill();
  auto& img = t->AddComponent<engine::Image>();
  img.color = kit::kPanel;
  img.cornerRadius = 12;
  kit::Label(*t, "OreType", {14, 6, 292, 30}, "", 24, kit::kAccent, engine::HAlign::Left).bold = true;
  struct Row {
    const char* caption;
    int index;  // -1: the caption comes from the message table
    const char* value;
  };
  const Row rows[] = {{"OreLevelCaption", LabelIndex::Level, "OreLevel"},
                      {"OreDescriptPanelTempoText", -1, "TimeToMine"},
                      {"OreDescriptPanelCoinsText", -1, "OreGold"},
                      {"OreExpCaption", LabelIndex::Experience, "OreExp"}};
  // The four rows start at 40, 67, 94 and 121, and the last ends at 147 of 150, so a fifth would
  // not fit.
  float y = 40;
  for (const Row& r : rows) {
    // An index of -1 must not reach caption(), which would look it up in the label table. Such a
    // row gets an empty label without a TableText.
    if (r.index >= 0)
      caption(*t, r.caption, {14, y, 140, 26}, r.index, 16);
    else
      kit::Label(*t, r.caption, {14, y, 140, 26}, "", 16, kDim, engine::HAlign::Left);
    value(*t, r.value, {160, y, 146, 26}, 18);
    y += 27;
  }
  return t;
}

Template OreButton(const Template& description) {
  Template t = root("OreButton", 44);
  auto& img = t->AddComponent<engine::Image>();
  img.color = kit::kButton;
  img.cornerRadius = 10;
  t->AddComponent<engine::Button>();
  auto& mining = t->AddComponent<Mining>();
  // Only a reference to the template is kept here; the description is not part of the button's own
  // tree.
  mining.oreDescriptionPanel = description;
  mining.picture = &picture(*t, "OrePicture", {6, 4, 36, 36});
  mining.label = &kit::Label(*t, "OreText", {48, 0, 130, 44}, "", 18, kit::kText, engine::HAlign::Left);
  return t;
}

}  // namespace mining_templates
