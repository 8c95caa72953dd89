// Selling from the bag: the areas over the inventory's lines and the panel they open.

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/l10n/LabelIndex.h"
#include "game/scenes/Screens.h"
#include "game/views/DismissPanel.h"
#include "game/views/SceneKit.h"
#include "game/views/SellAreas.h"
#include "game/views/SellPanel.h"

namespace {

using engine::HAlign;
using engine::SceneObject;

constexpr engine::Color kGold{0.98f, 0.78f, 0.22f, 1};

// A sale button: its caption on top and the gold it brings under it.
struct SaleButton {
  engine::Button& button;
  engine::Text& price;
};

SaleButton saleButton(ScreenContext& ctx, SceneObject& box, const char* name, engine::Rect r, int caption,
                      engine::Color color, engine::Color text, engine::Color price) {
  const kit::TextButton b = ctx.labels.Button(box, name, r, caption, color, 22);
  engine::Text& c = b.caption;
  c.Object().GetComponent<engine::UiRect>()->SetBox(8, 8, r.w - 16, 30);
  c.color = text;
  c.bold = true;
  c.wrap = false;
  engine::Text& p = kit::Label(b.button.Object(), std::string(name) + "Price", {8, 40, r.w - 16, 30}, "", 22, price);
  p.bold = true;
  p.wrap = false;
  return {b.button, p};
}

SellPanel& buildPanel(ScreenContext& ctx) {
  SceneObject& panel = ctx.overlays.CreateChild("SellPanel");
  panel.AddComponent<engine::UiRect>().Fill();
  panel.AddComponent<engine::Image>().color = {0, 0, 0, 0.62f};  // dims and blocks what is under it
  SceneObject& box = kit::Panel(panel, "SellBox", {36, 280, 468, 380}, kit::kPanel, 16);
  ctx.labels.Bind(kit::Label(box, "SellTitle", {20, 14, 428, 40}, "", 28, kit::kAccent), LabelIndex::SellTitle).bold =
      true;

  // The item: its picture on a dark tile, its name and how many are held.
  SceneObject& tile = kit::Panel(box, "SellIconTile", {24, 66, 72, 72}, kit::kPanelDark, 14);
  tile.GetComponent<engine::Image>()->blocksPointer = false;
  SceneObject& icon = tile.CreateChild("SellIcon");
  icon.AddComponent<engine::UiRect>().SetBox(10, 10, 52, 52);
  auto& picture = icon.AddComponent<engine::Image>();
  picture.preserveAspect = true;
  picture.blocksPointer = false;
  engine::Text& name = kit::Label(box, "SellItemName", {112, 68, 340, 34}, "", 21, kit::kText, HAlign::Left);
  name.bold = true;
  name.wrap = false;
  engine::Text& held = kit::Label(box, "SellHeldText", {112, 104, 336, 30}, "", 18, kit::kTextDim, HAlign::Left);
  held.wrap = false;
  engine::Text& each = kit::Label(box, "SellEachText", {24, 152, 420, 32}, "", 19, kGold, HAlign::Left);
  each.wrap = false;

  auto& sell = panel.AddComponent<SellPanel>();
  sell.itemName = &name;
  sell.held = &held;
  sell.each = &each;
  sell.picture = &picture;
  const SaleButton one =
      saleButton(ctx, box, "SellOneButton", {24, 200, 204, 80}, LabelIndex::SellOne, kit::kButton, kit::kText, kGold);
  const SaleButton all = saleButton(ctx, box, "SellAllButton", {240, 200, 204, 80}, LabelIndex::SellAll, kit::kAccent,
                                    kit::kBackground, kit::kBackground);
  sell.onePrice = &one.price;
  sell.allPrice = &all.price;
  sell.oneButton = one.button.Object();
  sell.allButton = all.button.Object();
  sell.closeButton =
      ctx.labels.Button(box, "SellCloseButton", {24, 298, 420, 56}, LabelIndex::SellClose, kit::kPanelDark, 22)
          .button.Object();
  panel.SetShown(false);
  return sell;
}

}  // namespace

void BuildSellAreas(ScreenContext& ctx, EscreverInventario& view, engine::VerticalList& list, SceneObject& row) {
  SellPanel& panel = buildPanel(ctx);
  auto& areas = row.AddComponent<SellAreas>();
  areas.view = &view;
  areas.list = &list;
  engine::Ref<SellPanel> p = &panel;
  engine::Ref<EscreverInventario> v = &view;
  engine::Ref<SellAreas> a = &areas;
  auto follow = [v, a] {
    if (EscreverInventario* e = v.Get()) e->Imprimir();
    if (SellAreas* s = a.Get()) s->Follow();
  };
  // A line whose entry is gone since the last refresh (renamed, used up) sells nothing: the
  // bag shows what it holds at once.
  areas.onPick = [p, follow](const std::string& nome) {
    if (SellPanel* s = p.Get(); s && !s->Open(nome)) follow();
  };
  panel.onSold = follow;
}
