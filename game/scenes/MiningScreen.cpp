// The mining screen: the deposit list of slot boxes (deposits, research boxes and the box
// that sells the next slot) with the control that starts or stops every deposit, the list
// of discovered ores with the description of the one picked, and the summary of what the
// deposits brought while the player was away (over every band).

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/VerticalList.h"
#include "game/l10n/LabelIndex.h"
#include "game/mining/ManageActionBoxes.h"
#include "game/mining/SpawnOres.h"
#include "game/scenes/MiningTemplates.h"
#include "game/scenes/Screens.h"
#include "game/session/WelcomeBack.h"
#include "game/views/DismissPanel.h"
#include "game/views/SceneKit.h"

namespace {

using engine::SceneObject;

engine::VerticalList& scrollingList(SceneObject& o, float spacing, float padding) {
  auto& list = o.AddComponent<engine::VerticalList>();
  list.spacing = spacing;
  list.paddingTop = list.paddingBottom = list.paddingLeft = list.paddingRight = padding;
  return list;
}

// The summary over every band, hidden until the deposits' time away has been settled.
SceneObject& buildOfflinePanel(ScreenContext& ctx, ManageActionBoxes& manager) {
  SceneObject& panel = ctx.overlays.CreateChild("OfflinePanel");
  panel.AddComponent<engine::UiRect>().Fill();
  panel.AddComponent<engine::Image>().color = {0, 0, 0, 0.65f};
  auto& dismiss = panel.AddComponent<DismissPanel>();
  panel.SetShown(false);

  // The welcome-back card: the time away, the deposits' four rows, then what else happened.
  SceneObject& card = kit::Panel(panel, "OfflineCard", {30, 130, 480, 700}, kit::kPanel, 16);
  ctx.labels.Bind(kit::Label(card, "OfflineTitle", {16, 16, 448, 44}, "", 24, kit::kAccent), LabelIndex::OfflineTitle)
      .bold = true;
  auto& welcome = panel.AddComponent<WelcomeBack>();
  welcome.depositSettlement = [boxes = engine::Ref<ManageActionBoxes>(&manager)]() -> const OfflineSettlement* {
    const ManageActionBoxes* m = boxes.Get();
    return m ? &m->LastSettlement() : nullptr;
  };
  engine::Text& away = kit::Label(card, "WelcomeAwayText", {20, 62, 440, 48}, "", 16, kit::kTextDim);
  welcome.away = &away;
  SceneObject& rows = card.CreateChild("OfflineDepositRows");
  rows.AddComponent<engine::UiRect>().SetBox(0, 116, 480, 208);
  welcome.depositRows = rows;
  struct Row {
    const char* caption;
    int index;
    const char* value;
    engine::Ref<engine::TextBase>* field;
  };
  const Row list[] = {
      {"OfflineOreCaption", LabelIndex::OfflineOre, "OfflineOreText", &manager.offlineOreTxt},
      {"OfflineGoldCaption", LabelIndex::OfflineGold, "OfflineGoldText", &manager.offlineGoldTxt},
      {"OfflineXpCaption", LabelIndex::OfflineExp, "OfflineXpText", &manager.offlineXpTxt},
      {"OfflineTimeCaption", LabelIndex::OfflineTimeCounted, "OfflineTimeText", &manager.offlineTimeTxt}};
  float y = 0;
  for (const Row& r : list) {
    ctx.labels.Bind(kit::Label(rows, r.caption, {28, y, 220, 44}, "", 19, kit::kTextDim, engine::HAlign::Left),
                    r.index);
    engine::Text& v = kit::Label(rows, r.value, {240, y, 212, 44}, "0", 22, kit::kText, engine::HAlign::Right);
    v.bold = true;
    *r.field = &v;
    y += 52;
  }
  engine::Text& details =
      kit::Label(card, "WelcomeDetails", {24, 330, 432, 270}, "", 16, kit::kText, engine::HAlign::Left);
  details.vAlign = engine::VAlign::Top;
  welcome.details = &details;
  engine::Button& close =
      ctx.labels.Button(card, "OfflineClose", {140, 616, 200, 60}, LabelIndex::OfflineContinue, kit::kAccent, 24)
          .button;
  dismiss.closeButton = &close;
  welcome.closeButton = close.Object();
  return panel;
}

}  // namespace

ManageActionBoxes& BuildMiningScreen(ScreenContext& ctx, engine::SceneObject& holder) {
  namespace tpl = mining_templates;
  ctx.labels
      .Bind(kit::Label(holder, "DepositsTitle", {16, 4, 300, 44}, "", 24, kit::kText, engine::HAlign::Left),
            LabelIndex::Deposits)
      .bold = true;
  engine::Button& mineAll =
      ctx.labels.Button(holder, "MineAll", {324, 4, 208, 44}, LabelIndex::ToggleAllDeposits, kit::kButton, 18).button;

  // The deposit list; the slot manager sits on its frame, which a close panel covers.
  SceneObject& area = kit::Panel(holder, "DepositArea", {8, 52, 524, 346}, kit::kPanelDark, 12);
  SceneObject& list = area.CreateChild("DepositList");
  list.AddComponent<engine::UiRect>().Fill();
  scrollingList(list, 8, 0);
  auto& manager = area.AddComponent<ManageActionBoxes>();
  manager.actionPanel = list;
  manager.actionBoxPrefab = tpl::SlotBox();
  manager.pesqActionBoxPrefab = tpl::ResearchBox();
  manager.buyActionBoxPrefab = tpl::BuyBox();
  manager.miningContentPanelPrefab = tpl::DepositPanel(tpl::ClosePanel());
  engine::Ref<ManageActionBoxes> managerRef(&manager);
  mineAll.OnRelease([managerRef] {
    if (ManageActionBoxes* m = managerRef.Get()) m->SetAllMining();
  });

  // The ores discovered so far and the description of the one picked.
  SceneObject& ores = holder.CreateChild("OreSection");
  ores.AddComponent<engine::UiRect>().SetBox(8, 406, 524, 150);
  ctx.labels.Bind(kit::Label(ores, "OreListTitle", {6, 0, 190, 26}, "", 16, kit::kTextDim, engine::HAlign::Left),
                  LabelIndex::DiscoveredOres);
  SceneObject& oreList = kit::Panel(ores, "OreList", {0, 26, 196, 124}, kit::kPanelDark, 12);
  scrollingList(oreList, 6, 6);
  oreList.AddComponent<SpawnOres>().oreClickable = tpl::OreButton(tpl::OreDescription());
  SceneObject& description = kit::Panel(ores, "OreDescriptionPanel", {204, 0, 320, 150}, kit::kPanelDark, 12);
  ctx.labels
      .Bind(kit::Label(description, "OreDetailsTitle", {14, 10, 292, 32}, "", 22, kit::kAccent, engine::HAlign::Left),
            LabelIndex::OreDetails)
      .bold = true;
  ctx.labels.Bind(kit::Label(description, "OreDetailsHint", {14, 44, 292, 96}, "", 18, kit::kTextDim),
                  LabelIndex::OreDetailsHint);

  SceneObject& offline = buildOfflinePanel(ctx, manager);
  manager.offlinePanel = offline;
  return manager;
}
