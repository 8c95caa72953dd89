/*
 * Keeps a list's row objects in step with a catalogue and the player's smithing level, and lets a
 * picked row describe and start its item. Build, OnShow and OnUpdate lead into DropRows, AddRows
 * and RefreshRows, which share the map the adapter points to: its keys tell which rows exist,
 * while the order on screen is the order of instantiation. The row object's name carries the item
 * code from ShowItem to Refresh and Pick, which look it up again. PlayerStats::stats is read
 * without a check, so it must exist before a list is built.
 */
#pragma once
// The steps of CraftingList and CraftingRow. Only a catalogue's .cpp includes this, where
// it instantiates both for its list and row.

#include <type_traits>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/crafting/CraftingList.h"
#include "game/crafting/Descricao.h"
#include "game/crafting/Linha.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/rules/DefinicoesItens.h"
#include "game/rules/ResourcesLoader.h"
#include "game/session/Player.h"
#include "game/state/PlayerStats.h"
#include "game/views/Materiais.h"

namespace crafting_steps {
// One overload per Entry form lets DropRows and RefreshRows treat both maps alike. Callers check
// the result for null.
inline engine::SceneObject* RowOf(const engine::ObjectRef& entry) { return entry.Get(); }
inline engine::SceneObject* RowOf(const std::pair<int64_t, engine::ObjectRef>& entry) { return entry.second.Get(); }
}  // namespace crafting_steps

/// The part of an adapter that lists a whole catalogue: every item, the level it needs being
/// its own, and a row stays while the level reaches it.
template <const DefinicoesItens::Mapa& (*Catalogo)()>
struct FromCatalogue {
  using Entry = engine::ObjectRef;
  // Shown rows recheck the inventory every second.
  static constexpr float kFollowSeconds = 1.0f;
  // The timer alone adds no row for a level gained while the list is open; OnShow does that.
  static constexpr bool kFollowChecks = false;
  static constexpr bool kStrictlyAfter = false;
  static const DefinicoesItens::Mapa& Items() { return Catalogo(); }
  template <class Fn>
  static void ForEach(Fn&& fn) {
    for (const auto& [code, item] : Catalogo()) fn(code, item.GetLevel(), item);
  }
  // A code no longer in the catalogue counts as gone. A row for an item of level 20 stays at
  // smithing level 20 and goes at 19.
  static bool Stays(const std::string& key, const Entry&, int32_t lvl) {
    const AtributosItens* item = Catalogo().find(key);
    return item && lvl >= item->GetLevel();
  }
  // An adapter replaces this by declaring its own Kept: the list calls it through the adapter's
  // type, so the derived name hides this one.
  static void Kept(engine::SceneObject&, const std::string&) {}
  template <class List>
  static void Refreshed(List&) {}

  /// Names a row after its item's code and shows the item's name (in the row's first text,
  /// which it returns), the picture tinted with its colour, and its level.
  static engine::TextBase* ShowItem(engine::SceneObject& row, const std::string& key, const AtributosItens& item,
                                    const std::string& picture) {
    // Refresh and Pick find the item by this name, so a row renamed later would lose its materials
    // line and its action.
    row.SetName(key);
    engine::TextBase* name = row.GetComponentInTree<engine::TextBase>();
    if (name) name->text = item.GetNome();
    // The template must keep its icon as the first child, since the picture is found by position.
    if (engine::SceneObject* icon = row.Child(0))
      if (auto* img = icon->GetComponent<engine::Image>()) {
        img->picture = ResourcesLoader::LoadResources(picture);
        img->color = item.GetColor();
      }
    linha::SetLevel(row, item.GetLevel());
    return name;
  }
};

template <class List, class Catalogue>
void CraftingList<List, Catalogue>::OnStart() {
  Build();
}

template <class List, class Catalogue>
void CraftingList<List, Catalogue>::OnShow() {
  // Before the first Build a show does nothing, which leaves the initial rows to OnStart.
  if (!start) return;
  // Dropping comes first because AddRows skips a key that is still in the map.
  DropRows();
  AddRows();
  RefreshRows();
}

template <class List, class Catalogue>
void CraftingList<List, Catalogue>::OnUpdate() {
  // The timer pauses while the list is hidden; showing it catches up at once.
  if (!start || !this->Object().ShownInHierarchy()) return;
  const float now = this->GetWorld().GetClocks().FrameTime();
  float& due = self().*Catalogue::kDue;
  // With due at 5.0 and the clock at exactly 5.0, a strict list waits for a later frame and the
  // others run now.
  if (Catalogue::kStrictlyAfter ? now <= due : now < due) return;
  // Counted from now and not from the old due time, so missed periods are not made up: due at 10
  // but reached at 25.3, a one-second list runs once and is next due at 26.3.
  due = now + Catalogue::kFollowSeconds;
  if constexpr (Catalogue::kFollowChecks) {
    DropRows();
    AddRows();
  }
  RefreshRows();
}

template <class List, class Catalogue>
double CraftingList<List, Catalogue>::NextUpdateDue() const {
  // The condition must match the guard in OnUpdate, or the list would report a time at which it
  // does nothing.
  return start && this->Object().ShownInHierarchy() ? self().*Catalogue::kDue : engine::Component::kNotDue;
}

template <class List, class Catalogue>
void CraftingList<List, Catalogue>::Build() {
  AddRows();
  // Build can be called again: AddRows passes over the keys it already has.
  start = true;
  RefreshRows();
}

template <class List, class Catalogue>
void CraftingList<List, Catalogue>::AddRows() {
  const int32_t lvl = PlayerStats::stats->smithingLvl;
  const auto& rows = self().*Catalogue::kRows;
  Catalogue::ForEach([&](const std::string& key, int64_t needed, const auto& item) {
    // The comparison is made in 64 bits, so a refining need of 2147483648 stays above every
    // possible level and does not wrap to a negative one.
    if (lvl < needed || rows.contains(key)) return;
    AddRow(key, needed, item);
  });
}

template <class List, class Catalogue>
void CraftingList<List, Catalogue>::DropRows() {
  const int32_t lvl = PlayerStats::stats->smithingLvl;
  auto& rows = self().*Catalogue::kRows;
  // The iterator advances only for a staying row; erase already returns the one after the removed
  // entry.
  for (auto it = rows.begin(); it != rows.end();) {
    engine::SceneObject* row = crafting_steps::RowOf(it->second);
    if (Catalogue::Stays(it->first, it->second, lvl)) {
      if (row) Catalogue::Kept(*row, it->first);
      ++it;
      continue;
    }
    if (row) this->GetWorld().Destroy(*row);
    it = rows.erase(it);
  }
}

template <class List, class Catalogue>
template <class Item>
void CraftingList<List, Catalogue>::AddRow(const std::string& key, int64_t needed, const Item& item) {
  const std::shared_ptr<engine::SceneObject>& tmpl = self().*Catalogue::kTemplate;
  // Without a template no key is stored, so a later AddRows tries the item again.
  if (!tmpl) return;
  engine::SceneObject& row = this->GetWorld().Instantiate(*tmpl, &this->Object());
  Catalogue::Show(self(), row, key, item);
  auto& rows = self().*Catalogue::kRows;
  // A pair entry keeps the level needed at the time of building, which the refining list's Stays
  // compares without asking the catalogue.
  if constexpr (std::is_same_v<typename Catalogue::Entry, engine::ObjectRef>)
    rows[key] = row;
  else
    rows[key] = {needed, row};
}

template <class List, class Catalogue>
void CraftingList<List, Catalogue>::RefreshRows() {
  Catalogue::Refreshed(self());
  for (auto& [key, entry] : self().*Catalogue::kRows)
    if (engine::SceneObject* row = crafting_steps::RowOf(entry))
      if (auto* r = row->template GetComponent<typename Catalogue::Row>()) r->Refresh();
}

template <class Row, class Catalogue>
void CraftingRow<Row, Catalogue>::OnCreate() {
  if (auto* b = this->Object().template GetComponent<engine::Button>()) b->OnRelease([this] { Pick(); });
}

template <class Row, class Catalogue>
void CraftingRow<Row, Catalogue>::Refresh() {
  engine::SceneObject& row = this->Object();
  const Player* p = Player::instance.Get();
  // The name alone is not enough: Running tells whether the current action is of this list's kind.
  linha::SetRunning(row, p && Catalogue::Running(*p) && p->currentAction == row.Name());
  // For a code the catalogue lacks, the level and materials lines keep their last text.
  if (const AtributosItens* item = Catalogue::Items().find(row.Name())) {
    linha::SetLevel(row, item->GetLevel());  // its caption follows the language
    linha::SetMaterials(row, materiais::Of(*item));
  }
}

template <class Row, class Catalogue>
void CraftingRow<Row, Catalogue>::Pick() {
  const std::string code = this->Object().Name();
  const AtributosItens* item = Catalogue::Items().find(code);
  const std::shared_ptr<engine::SceneObject>& tmpl = self().*Catalogue::kDescription;
  // Both checks come before any effect, so a row that fails them neither changes the panel nor
  // starts an action.
  if (!item || !tmpl) return;

  // A missing main panel skips only the description; the action below still starts.
  if (engine::SceneObject* panel = descricao::Replace(this->GetWorld(), *tmpl, Catalogue::kMainPanel))
    descricao::Fill(*panel, Catalogue::kNomes,
                    {.name = Catalogue::ShownName(self(), *item),
                     .level = std::to_string(item->GetLevel()),
                     .exp = std::to_string(item->GetExp()),
                     .gold = std::to_string(DefinicoesGerais::QuantidadeDeGold(item->GetGold())),
                     .time = descricao::Tempo(DefinicoesGerais::TempoDeAcao(item->GetTempoFabricacao())) + "s",
                     .req = item->GetRequisitos(),
                     .missing = materiais::Reply(materiais::Of(*item))});

  // Start is given the player and no item, so the picked code is stored before it is called.
  PlayerStats::stats->oQueEstavaMinerando = code;
  // All rows under the parent are refreshed afterwards, not just this one, so that the row marked
  // before loses its mark.
  if (Player* p = Player::instance.Get()) Catalogue::Start(*p);
  // The list marks the row whose action runs now.
  if (engine::SceneObject* list = this->Object().Parent())
    for (Row* row : list->template GetComponentsInTree<Row>()) row->Refresh();
}
