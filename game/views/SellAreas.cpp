#include "game/views/SellAreas.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/UiRect.h"
#include "game/rules/DefinicoesItens.h"
#include "game/rules/ResourcesLoader.h"
#include "game/state/PlayerStats.h"
#include "game/state/Selling.h"
#include "game/views/InventoryLines.h"

namespace il = inventory_lines;

void ShowEntryPicture(engine::Image& img, const std::string& tipo, const std::string& key) {
  const AtributosItens* item = nullptr;
  if (tipo == "Minerio") {
    item = DefinicoesItens::ores().find(key);
    img.picture = ResourcesLoader::LoadResources("Itens/Ores/nugget");
  } else if (tipo == "Barra") {
    item = DefinicoesItens::barras().find(key);
    img.picture = ResourcesLoader::LoadResources("Itens/Bars/ingot");
  } else if ((item = DefinicoesItens::equipamentos().find(key))) {
    img.picture = ResourcesLoader::LoadResources(item->getTipo());
  }
  img.color = item ? item->GetColor() : engine::Color{1, 1, 1, 1};
}

void SellAreas::OnUpdate() {
  if (!Object().ShownInHierarchy()) return;
  const EscreverInventario* v = view.Get();
  // The columns change only when the view writes them (or a sale says so): read them then.
  if (v && (dirty_ || v->writes != seenWrites_)) Rebuild();
  Place();
}

void SellAreas::Follow() {
  dirty_ = true;
  Rebuild();
  Place();
}

void SellAreas::Rebuild() {
  const EscreverInventario* v = view.Get();
  const NewInventario* inv = PlayerStats::newInventario.get();
  if (!v || !inv) return;
  seenWrites_ = v->writes;
  dirty_ = false;
  const engine::Text* texts[2] = {v->inventarioText.Get(), v->inventario2Text.Get()};
  // The entries as the view writes them: each name of the display order in the column of its
  // position, shown or not; a shown one on the next line of its column.
  const bool geral = v->tipo == "Geral";
  std::array<int64_t, 2> lines{0, 0};
  for (auto& col : columns_) col.clear();
  for (size_t k = 0; k < v->listaOrdenada.size(); ++k) {
    const std::string& name = v->listaOrdenada[k];
    const bool shown = (inv->oresList.find(name) && (geral || v->tipo == "Minerio")) ||
                       (inv->barrasList.find(name) && (geral || v->tipo == "Barras")) ||
                       (inv->equipamentoList.find(name) && (geral || v->tipo == "Equipamentos"));
    if (!shown) continue;
    const size_t c = k % 2;
    const int64_t line = ++lines[c];
    if (const auto offer = selling::OfferFor(name)) columns_[c].push_back({name, line, offer->tipo, offer->key});
  }
  // A column written otherwise than counted (the bag changed since the view wrote it) gets
  // its areas when the view writes it again.
  for (size_t c = 0; c < 2; ++c)
    if (!texts[c] || std::count(texts[c]->text.begin(), texts[c]->text.end(), '\n') != lines[c]) columns_[c].clear();
  ++version_;
}

engine::SceneObject& SellAreas::Slot(size_t i) {
  while (pool_.size() <= i) {
    engine::SceneObject& o = Object().CreateChild("SellArea");
    o.AddComponent<engine::UiRect>().SetBox(0, 0, il::kIconW + il::kColumnW, il::kLineH);
    auto& shade = o.AddComponent<engine::Image>();
    shade.color = {1, 1, 1, 0.035f};  // a faint band: the line can be pressed
    shade.cornerRadius = 4;
    auto& button = o.AddComponent<engine::Button>();
    engine::ObjectRef ref = o;
    button.OnRelease([this, ref] {
      if (engine::SceneObject* s = ref.Get())
        if (onPick) onPick(s->Name());
    });
    engine::SceneObject& icon = o.CreateChild("Icon");
    icon.AddComponent<engine::UiRect>().SetBox(1, 3, 14, 14);
    auto& img = icon.AddComponent<engine::Image>();
    img.preserveAspect = true;
    img.blocksPointer = false;
    o.SetShown(false);
    pool_.push_back(o);
    icons_.push_back(&img);
  }
  return *pool_[i].Get();
}

void SellAreas::Place() {
  const engine::VerticalList* l = list.Get();
  const auto* listBox = l ? l->Object().GetComponent<engine::UiRect>() : nullptr;
  // The view's window in the row's own coordinates.
  const float top = l ? l->scroll - l->paddingTop : 0;
  const float height = listBox ? listBox->DesignHeight() : 0;
  if (placedOnce_ && placedVersion_ == version_ && placedTop_ == top && placedHeight_ == height) return;
  placedOnce_ = true;
  placedVersion_ = version_;
  placedTop_ = top;
  placedHeight_ = height;
  const float from = top - margin, to = top + height + margin;
  size_t used = 0;
  for (size_t c = 0; c < 2; ++c) {
    const std::vector<Entry>& col = columns_[c];
    // Entries are in line order: the first whose line reaches the window.
    const auto first = std::lower_bound(col.begin(), col.end(), from, [](const Entry& e, float y) {
      return static_cast<float>(e.line + 1) * il::kLineH <= y;
    });
    for (auto it = first; it != col.end() && static_cast<float>(it->line) * il::kLineH < to; ++it) {
      const size_t at = used++;
      engine::SceneObject& s = Slot(at);
      const float x = il::kColumnX[c] - il::kIconW, y = static_cast<float>(it->line) * il::kLineH;
      auto* box = s.GetComponent<engine::UiRect>();
      if (s.Name() == it->nome && s.Shown() && box->OffsetMin().x == x && box->OffsetMin().y == y) continue;
      s.SetName(it->nome);
      box->SetBox(x, y, il::kIconW + il::kColumnW, il::kLineH);
      if (engine::Image* img = icons_[at].Get()) ShowEntryPicture(*img, it->tipo, it->key);
      s.SetShown(true);
    }
  }
  for (size_t i = used; i < pool_.size(); ++i)
    if (engine::SceneObject* s = pool_[i].Get(); s && s->Shown()) s->SetShown(false);
}
