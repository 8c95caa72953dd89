// The equipment screen: the equipped tool slot with what it adds, and the button that opens
// the list of pickaxes held (a panel over the screen; picking one equips it and closes it).

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/VerticalList.h"
#include "game/l10n/LabelIndex.h"
#include "game/scenes/Screens.h"
#include "game/views/CreateEquipSelect.h"
#include "game/views/CreateEquipsEquiped.h"
#include "game/views/ItemIcon.h"
#include "game/views/SceneKit.h"

namespace {

using engine::SceneObject;

// The slot's icon: a large picture with its name below.
std::shared_ptr<SceneObject> slotTemplate() {
  auto icon = SceneObject::Create("EquippedIcon");
  icon->AddComponent<engine::UiRect>().Fill();
  ItemIcon::AddElements(*icon,
                        {{35, 18, 110, 110}, {104, 6, 68, 28}, {6, 132, 168, 46}, 22, 20, engine::HAlign::Center});
  return icon;
}

// An entry of the pickaxe list: a pressable row with the icon, the bonus and the count.
std::shared_ptr<SceneObject> entryTemplate() {
  auto entry = SceneObject::Create("PickaxeEntry");
  entry->AddComponent<engine::UiRect>().SetRow(0, 88);
  auto& bg = entry->AddComponent<engine::Image>();
  bg.picture = engine::LoadPicture("Panels/entry");  // the panel with a lighter socket for the picture
  if (!bg.picture) {
    bg.color = kit::kPanel;
    bg.cornerRadius = 12;
  }
  entry->AddComponent<engine::Button>();
  ItemIcon::AddElements(*entry, {{14, 12, 64, 64}, {330, 10, 90, 32}, {96, 10, 234, 32}, 20, 20, engine::HAlign::Left});
  kit::Label(*entry, "Bonus", {96, 46, 264, 28}, "", 16, kit::kTextDim, engine::HAlign::Left).wrap = false;
  kit::Label(*entry, "Quantity", {364, 46, 56, 28}, "", 18, kit::kText, engine::HAlign::Right).wrap = false;
  return entry;
}

SceneObject& buildSelectPanel(ScreenContext& ctx) {
  SceneObject& panel = ctx.overlays.CreateChild("EquipSelectPanel");
  panel.AddComponent<engine::UiRect>().Fill();
  panel.AddComponent<engine::Image>().color = {0, 0, 0, 0.6f};  // dims and blocks what is under it
  SceneObject& box = kit::Panel(panel, "EquipSelectBox", {30, 170, 480, 640}, kit::kPanelDark, 16);
  ctx.labels
      .Bind(kit::Label(box, "EquipSelectTitle", {20, 14, 440, 36}, "", 26, kit::kAccent), LabelIndex::PickaxeListTitle)
      .bold = true;
  ctx.labels.Bind(kit::Label(box, "EquipSelectHint", {20, 52, 440, 28}, "", 18, kit::kTextDim), LabelIndex::EquipHint);
  SceneObject& frame = kit::Panel(box, "EquipSelectFrame", {12, 88, 456, 464}, kit::kBackground, 12);
  engine::Text& empty = kit::Label(frame, "NoPickaxesText", {20, 120, 416, 90}, "", 20, kit::kTextDim);
  ctx.labels.Bind(empty, LabelIndex::NoPickaxes);
  SceneObject& list = frame.CreateChild("EquipSelectList");
  list.AddComponent<engine::UiRect>().Fill(6);
  list.AddComponent<engine::VerticalList>().spacing = 6;
  auto& select = list.AddComponent<CreateEquipSelect>();
  select.entryTemplate = entryTemplate();
  select.emptyText = empty.Object();
  engine::Button& close = ctx.labels.Button(box, "EquipSelectClose", {150, 566, 180, 56}, LabelIndex::CloseList).button;
  close.OnRelease([p = engine::ObjectRef(panel)] {
    if (SceneObject* o = p.Get()) o->SetShown(false);
  });
  panel.SetShown(false);
  return panel;
}

}  // namespace

void BuildEquipmentScreen(ScreenContext& ctx, SceneObject& holder) {
  ctx.labels
      .Bind(kit::Label(holder, "EquippedToolTitle", {14, 10, 512, 34}, "", 24, kit::kAccent), LabelIndex::EquippedTool)
      .bold = true;
  SceneObject& slot = kit::Panel(holder, "EquippedSlot", {180, 52, 180, 184}, {0.30f, 0.33f, 0.40f, 1}, 16);
  engine::Text& none = kit::Label(slot, "NoToolText", {10, 50, 160, 80}, "", 20, kit::kTextDim);
  ctx.labels.Bind(none, LabelIndex::NoToolEquipped);
  engine::Text& bonus = kit::Label(holder, "EquippedBonus", {14, 244, 512, 30}, "", 20, kit::kText);

  SceneObject& select = buildSelectPanel(ctx);
  engine::Button& open =
      ctx.labels.Button(holder, "ChoosePickaxeButton", {120, 290, 300, 60}, LabelIndex::ChoosePickaxe, kit::kAccent)
          .button;
  open.OnRelease([p = engine::ObjectRef(select)] {
    if (SceneObject* o = p.Get()) o->SetShown(true);
  });
  // Tapping the slot opens the list too.
  auto& slotButton = slot.AddComponent<engine::Button>();
  slotButton.OnRelease([p = engine::ObjectRef(select)] {
    if (SceneObject* o = p.Get()) o->SetShown(true);
  });

  auto& equipped = holder.AddComponent<CreateEquipsEquiped>();
  equipped.setItemEquip = slot;
  equipped.panelToClose = select;
  equipped.slotTemplate = slotTemplate();
  equipped.emptySlot = none.Object();
  equipped.bonusText = &bonus;
}
