// The bag's screens: the inventory in two columns with its four filters, and the seven
// lifetime totals.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/ui/VerticalList.h"
#include "game/l10n/LabelIndex.h"
#include "game/scenes/Screens.h"
#include "game/session/IncomeRecorder.h"
#include "game/session/Player.h"
#include "game/views/EscreverEstatisticas.h"
#include "game/views/EscreverInventario.h"
#include "game/views/IncomePlot.h"
#include "game/views/InventoryLines.h"
#include "game/views/SceneKit.h"
#include "game/views/SellAreas.h"

namespace {

using engine::HAlign;
using engine::SceneObject;
using engine::Text;

constexpr float kLineH = inventory_lines::kLineH;  // one line of the columns

// Lines of a column as drawn: the columns do not wrap (an entry stays on its line, under
// its sale area), so a column takes one line per line of its text.
int64_t drawnLines(const std::string& text) {
  return 1 + static_cast<int64_t>(std::count(text.begin(), text.end(), '\n'));
}

// Grows the columns' row with their text, so the list scrolls over a long inventory.
class ColumnsHeight : public engine::Cloneable<ColumnsHeight> {
 public:
  engine::Ref<Text> left, right;
  engine::Ref<engine::UiRect> row;
  /// Writes the columns: they are measured again only after it has written them.
  engine::Ref<EscreverInventario> view;
  float minHeight = 0;
  void OnUpdate() override {
    if (!Object().ShownInHierarchy()) return;
    EscreverInventario* v = view.Get();
    if (!v || !measured_ || v->writes != writes_) {
      auto lines = [](Text* t) { return t ? drawnLines(t->text) : 0; };
      lines_ = std::max(lines(left.Get()), lines(right.Get()));
      measured_ = true;
      if (v) writes_ = v->writes;
    }
    if (engine::UiRect* r = row.Get()) {
      const float h = std::max(minHeight, static_cast<float>(lines_) * kLineH + 12);
      r->SetDesignHeight(h);
    }
  }
  double NextUpdateDue() const override { return kNotDue; }  // follows the view's writes
  void RemapRefs(const engine::CloneMap& map) override {
    left.Remap(map);
    right.Remap(map);
    row.Remap(map);
    view.Remap(map);
  }

 private:
  bool measured_ = false;
  uint32_t writes_ = 0;
  int64_t lines_ = 0;
};

Text& column(SceneObject& row, const char* name, float x) {
  Text& t = kit::Label(row, name, {x, 0, inventory_lines::kColumnW, 0}, "", 13, kit::kText, HAlign::Left);
  t.vAlign = engine::VAlign::Top;
  t.lineHeight = kLineH;  // the sale areas lie over the lines: one line every kLineH
  t.wrap = false;         // an entry on one line: a name wrapped away from its count reads as two entries
  // The column stretches with its row.
  auto& r = *t.Object().GetComponent<engine::UiRect>();
  r.SetAnchors(r.AnchorMin(), {r.AnchorMax().x, 1});
  r.SetOffsetMax({r.OffsetMax().x, 0});
  return t;
}

// The income plot under the totals: its title, the bars, and a legend of their colours.
void buildIncomePlot(ScreenContext& ctx, SceneObject& panel, float y) {
  constexpr float kW = 500;
  ctx.labels
      .Bind(kit::Label(panel, "IncomeTitle", {12, y, 280, 24}, "", 17, kit::kAccent, HAlign::Left),
            LabelIndex::IncomeTitle)
      .bold = true;
  SceneObject& box = panel.CreateChild("IncomePlot");
  box.AddComponent<engine::UiRect>().SetBox(12, y, kW, 26 + IncomePlot::kBarsHeight);
  auto& plot = box.AddComponent<IncomePlot>();
  plot.Build(kW);
  ctx.labels.Bind(*plot.EmptyLabel(), LabelIndex::IncomeEmpty);
  if (auto* recorder = ctx.player.Object().GetComponent<IncomeRecorder>()) recorder->plot = &plot;

  const struct {
    const char* name;
    int label;
    engine::Color color;
  } keys[] = {{"IncomeKeyGold", LabelIndex::IncomeGold, {0.98f, 0.78f, 0.22f, 1}},
              {"IncomeKeyXp", LabelIndex::IncomeXp, {0.38f, 0.70f, 0.98f, 1}},
              {"IncomeKeyAway", LabelIndex::IncomeAway, {0.50f, 0.44f, 0.70f, 1}}};
  const float ky = y + 26 + IncomePlot::kBarsHeight + 3;
  float kx = 12;
  for (const auto& k : keys) {
    kit::Panel(panel, std::string(k.name) + "Swatch", {kx, ky + 5, 12, 12}, k.color, 3)
        .GetComponent<engine::Image>()
        ->blocksPointer = false;
    Text& t = kit::Label(panel, k.name, {kx + 16, ky, 148, 22}, "", 15, kit::kTextDim, HAlign::Left);
    t.wrap = false;
    ctx.labels.Bind(t, k.label);
    kx += 168;
  }
}

}  // namespace

void BuildInventoryScreen(ScreenContext& ctx, SceneObject& holder) {
  auto& view = holder.AddComponent<EscreverInventario>();

  // The four filters; the chosen one is lit.
  struct Filter {
    const char* tipo;
    int label;
  };
  const Filter filters[] = {{"Geral", LabelIndex::FilterAll},
                            {"Minerio", LabelIndex::FilterOres},
                            {"Barras", LabelIndex::FilterBars},
                            {"Equipamentos", LabelIndex::FilterEquipment}};
  auto buttons = std::make_shared<std::vector<engine::ObjectRef>>();
  const float w = 524.0f / 4;
  for (size_t i = 0; i < 4; ++i) {
    engine::Button& b = ctx.labels
                            .Button(holder, filters[i].tipo, {8 + static_cast<float>(i) * w + 2, 6, w - 4, 48},
                                    filters[i].label, i == 0 ? kit::kAccent : kit::kButton, 17)
                            .button;
    buttons->push_back(b.Object());
    const std::string tipo = filters[i].tipo;
    b.OnRelease([&view, buttons, i, tipo] {
      view.DefinitTipo(tipo);
      for (size_t k = 0; k < buttons->size(); ++k)
        if (SceneObject* o = (*buttons)[k].Get())
          if (auto* img = o->GetComponent<engine::Image>()) img->color = k == i ? kit::kAccent : kit::kButton;
    });
  }

  // The two columns in a scrolling list of one row that grows with them.
  SceneObject& list = kit::Panel(holder, "InventoryList", {6, 62, 528, 436}, kit::kPanel, 12);
  auto& scroll = list.AddComponent<engine::VerticalList>();
  scroll.spacing = 0;
  scroll.paddingLeft = scroll.paddingRight = (528 - inventory_lines::kRowW) / 2;
  SceneObject& row = list.CreateChild("InventoryColumns");
  auto& rowBox = row.AddComponent<engine::UiRect>();
  rowBox.SetRow(0, 436);
  view.inventarioText = &column(row, "InventarioText", inventory_lines::kColumnX[0]);
  view.inventario2Text = &column(row, "Inventario2Text", inventory_lines::kColumnX[1]);
  // Why the columns are empty, in the middle of the list while they are.
  Text& hint = kit::Label(row, "BagEmptyHint", {40, 148, inventory_lines::kRowW - 80, 140}, "", 17, kit::kTextDim);
  hint.Object().SetShown(false);
  view.emptyHint = &hint;
  auto& height = row.AddComponent<ColumnsHeight>();
  height.left = view.inventarioText.Get();
  height.right = view.inventario2Text.Get();
  height.row = &rowBox;
  height.view = &view;
  height.minHeight = 436;
  BuildSellAreas(ctx, view, scroll, row);
}

void BuildStatisticsScreen(ScreenContext& ctx, SceneObject& holder) {
  SceneObject& panel = kit::Panel(holder, "StatisticsPanel", {8, 6, 524, 490}, kit::kPanel, 12);
  ctx.labels.Bind(kit::Label(panel, "StatsTitle", {16, 10, 492, 40}, "", 26, kit::kAccent), LabelIndex::StatsTitle)
      .bold = true;
  auto& view = holder.AddComponent<EscreverEstatisticas>();
  const struct {
    const char* name;
    int label;
    engine::Ref<Text>& field;
  } rows[] = {
      {"TotalGold", LabelIndex::StatsTotalGold, view.totalGold},
      {"TotalMinerios", LabelIndex::StatsOresMined, view.totalMinerios},
      {"TotalBarras", LabelIndex::StatsBarsMade, view.totalBarras},
      {"TotalEquip", LabelIndex::StatsEquipmentForged, view.totalEquip},
      {"TotalRefinar", LabelIndex::StatsEquipmentRefined, view.totalRefinar},
      {"TotalMinig", LabelIndex::StatsMiningLevels, view.totalMinig},
      {"TotalSmithing", LabelIndex::StatsSmithingLevels, view.totalSmithing},
  };
  float y = 56;
  for (size_t i = 0; i < std::size(rows); ++i, y += 43) {
    SceneObject& line = kit::Panel(panel, std::string(rows[i].name) + "Row", {12, y, 500, 40},
                                   i % 2 ? kit::kPanel : kit::kPanelDark, 10);
    ctx.labels.Bind(
        kit::Label(line, std::string(rows[i].name) + "Caption", {14, 0, 330, 40}, "", 18, kit::kTextDim, HAlign::Left),
        rows[i].label);
    Text& value = kit::Label(line, rows[i].name, {340, 0, 146, 40}, "0", 22, kit::kText, HAlign::Right);
    value.bold = true;
    value.wrap = false;
    rows[i].field = &value;
  }
  buildIncomePlot(ctx, panel, y + 4);
}
