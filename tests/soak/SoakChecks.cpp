/*
 * Looks for contradictions in the running game and its store, and returns them as lines of text,
 * so an empty list means that nothing was found or that there was nothing to look at. The game is
 * reached through its globals: the current world, the stats and the inventory. Store checks write
 * the records out as JSON and compare the texts byte by byte, first from memory and then from
 * objects freshly loaded from the store. Gold is compared between calls through a value the caller
 * keeps, and deposits are compared between their records and the panels in the scene tree.
 */
#include "tests/soak/SoakChecks.h"

#include <limits>
#include <map>

#include "engine/scene/World.h"
#include "engine/storage/Json.h"
#include "game/mining/ManageActionBoxes.h"
#include "game/mining/ManageActions.h"
#include "game/state/NewInventario.h"
#include "game/state/PlayerStats.h"
#include "game/state/SerializeObjects.h"

namespace soak {
namespace {

// The records are turned into JSON one by one and kept as strings inside the wrapper, so the
// result is JSON text within JSON. The order of the map is part of the text, and the keys are not
// written.
template <class R>
std::string Wrapped(const SlotMap<R>& map) {
  SerializeObjects wrapper;
  for (const auto& [name, record] : map) wrapper.jsonList.push_back(engine::json::ToText(record));
  return engine::json::ToText(wrapper);
}

template <class R>
void Negatives(const SlotMap<R>& map, const char* kind, std::vector<std::string>& out) {
  for (const auto& [name, record] : map) {
    if (record.quantidade < 0)
      out.push_back(std::string(kind) + " entry \"" + name + "\" holds " + std::to_string(record.quantidade));
    // Wrapped writes the record without its key, so a key that differs from nome would leave no
    // trace in the text.
    if (record.nome != name)
      out.push_back(std::string(kind) + " entry \"" + name + "\" is named \"" + record.nome + "\"");
  }
}

// Adds one line to out when the texts differ, showing the surroundings of the first difference
// instead of two whole saves.
void Compare(const std::string& what, const std::string& stored, const std::string& memory,
             std::vector<std::string>& out) {
  if (stored == memory) return;
  // Nothing stored restores to nothing.
  if (stored.empty() && (memory == "{\"jsonList\":[]}" || memory.empty())) return;
  // If one text is the beginning of the other, this stops at the end of the shorter one. The index
  // never passes either length, which keeps the substr calls below in range.
  size_t at = 0;
  while (at < stored.size() && at < memory.size() && stored[at] == memory[at]) ++at;
  // Up to 40 matching bytes lead in: a difference at byte 100 shows bytes 60 to 159, one at byte
  // 10 shows the text from its start.
  const size_t from = at > 40 ? at - 40 : 0;
  out.push_back(what + " differs at byte " + std::to_string(at) + ": stored ..." + stored.substr(from, 100) +
                " / memory ..." + memory.substr(from, 100));
}

}  // namespace

// Pass the same Gold on each call, as it holds the values of the previous one. With fresh set, the
// comparison with them is skipped but the new values are still taken.
std::vector<std::string> CheckState(Gold& last, bool fresh) {
  std::vector<std::string> out;
  if (const PlayerStats* p = PlayerStats::stats.Get()) {
    // Gold is unsigned: a spend past zero shows as a huge amount, more than was earned.
    if (p->gold > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
      out.push_back("gold wrapped below zero: " + std::to_string(p->gold));
    // Gold may not rise by more than totalGold did: from 100 to 160 while the total goes from 500
    // to 540 is a rise of 60 with 40 earned, and is reported. The two order tests come first
    // because the subtractions are unsigned and would wrap.
    if (last.known && !fresh && p->totalGold >= last.total && p->gold > last.gold &&
        p->gold - last.gold > p->totalGold - last.total)
      out.push_back("gold rose from " + std::to_string(last.gold) + " to " + std::to_string(p->gold) + " while only " +
                    std::to_string(p->totalGold - last.total) + " was earned");
    last = {p->gold, p->totalGold, true};
  } else {
    // Without stats the old values are dropped, so the next record is not measured against a game
    // that is gone.
    last.known = false;
  }
  if (const NewInventario* inv = PlayerStats::newInventario.get()) {
    Negatives(inv->oresList, "ore", out);
    Negatives(inv->barrasList, "bar", out);
    Negatives(inv->equipamentoList, "equipment", out);
  }
  return out;
}

// Joins the three lists, one per line, and the stats into one text. A part that does not exist is
// left out, so two results can be compared as plain strings.
std::string MemoryTexts() {
  std::string out;
  if (const NewInventario* inv = PlayerStats::newInventario.get())
    out = Wrapped(inv->oresList) + "\n" + Wrapped(inv->barrasList) + "\n" + Wrapped(inv->equipamentoList) + "\n";
  if (PlayerStats* p = PlayerStats::stats.Get()) out += engine::json::ToText(*p);
  return out;
}

// Holds only at a moment when the game has just been saved, since any later change in memory shows
// as a difference.
std::vector<std::string> CheckStoreMatchesMemory() {
  std::vector<std::string> out;
  engine::World* world = engine::World::Current();
  PlayerStats* p = PlayerStats::stats.Get();
  const NewInventario* inv = PlayerStats::newInventario.get();
  if (!world || !p || !inv) return out;
  engine::PrefStore& store = world->Store();
  Compare("\"ores\"", store.GetString("ores"), Wrapped(inv->oresList), out);
  Compare("\"barras\"", store.GetString("barras"), Wrapped(inv->barrasList), out);
  Compare("\"equipamentos\"", store.GetString("equipamentos"), Wrapped(inv->equipamentoList), out);
  const std::string stats = store.GetString("jsonStats");
  Compare("\"jsonStats\"", stats, engine::json::ToText(*p), out);
  // The default of 0 makes a missing key a fault as well as a wrong value.
  if (store.GetInt("excluirPrefs", 0) != 1) out.push_back("\"excluirPrefs\" is not 1");

  for (auto& f : CheckStoreReadsBack()) out.push_back(std::move(f));
  return out;
}

// Needs no running game, only a world with a store: the stored texts are loaded into local
// objects, written out again and compared with what they came from.
std::vector<std::string> CheckStoreReadsBack() {
  std::vector<std::string> out;
  engine::World* world = engine::World::Current();
  if (!world) return out;
  engine::PrefStore& store = world->Store();
  NewInventario restored;
  restored.Load();
  Compare("restored \"ores\"", store.GetString("ores"), Wrapped(restored.oresList), out);
  Compare("restored \"barras\"", store.GetString("barras"), Wrapped(restored.barrasList), out);
  Compare("restored \"equipamentos\"", store.GetString("equipamentos"), Wrapped(restored.equipamentoList), out);
  // The deposit list goes through the same wrapper: every stored record must read back.
  if (const std::string deposits = store.GetString("actionStats"); !deposits.empty()) {
    SerializeObjects wrapper;
    if (!engine::json::Overwrite(wrapper, deposits)) out.push_back("\"actionStats\" does not read back");
    // The items are JSON texts themselves, so reading the wrapper proves nothing about them and
    // each is parsed again. The null test must stay ahead of the calls on the record.
    for (const std::string& item : wrapper.jsonList) {
      const auto record = engine::json::Parse(item);
      if (!record || !record->is_object() || !record->contains("uniqueCode"))
        out.push_back("a deposit record in \"actionStats\" does not read back: " + item.substr(0, 100));
    }
  }
  const std::string stats = store.GetString("jsonStats");
  if (stats.empty()) return out;
  PlayerStats record;
  if (!engine::json::Overwrite(record, stats)) out.push_back("\"jsonStats\" does not read back");
  Compare("restored \"jsonStats\"", stats, engine::json::ToText(record), out);
  return out;
}

// One walk over the scene tree collects the workers and the first ManageActionBoxes, and the
// comparison starts after it, so their order in the tree does not matter.
std::vector<std::string> CheckDeposits() {
  std::vector<std::string> out;
  engine::World* world = engine::World::Current();
  if (!world) return out;
  const ManageActionBoxes* boxes = nullptr;
  std::vector<const ManageActions*> workers;
  const auto walk = [&](const auto& self, engine::SceneObject& o) -> void {
    if (o.IsDestroyed() || o.PendingDestroy()) return;  // removed at the end of the frame
    if (const auto* m = o.GetComponent<ManageActionBoxes>(); m && !boxes) boxes = m;
    if (const auto* w = o.GetComponent<ManageActions>()) workers.push_back(w);
    for (size_t i = 0; i < o.ChildCount(); ++i) self(self, *o.Child(i));
  };
  for (engine::SceneObject* root : world->Roots()) walk(walk, *root);
  if (!boxes || !boxes->Running()) return out;
  const auto& records = boxes->actionStats.actionsDisponiveis;
  // Points into the records, which must not change while the map is in use. For a repeated code
  // the first record stays and is the one compared with the panel.
  std::map<std::string, const IndividualActionStats*> byCode;
  for (const auto& r : records) {
    if (!byCode.emplace(r.uniqueCode, &r).second) out.push_back("two deposit records share the code " + r.uniqueCode);
    if (r.quantidade < 0) out.push_back("deposit " + r.uniqueCode + " holds " + std::to_string(r.quantidade));
  }
  std::map<std::string, int> shown;
  for (const ManageActions* w : workers) {
    if (w->uniqueCode.empty()) continue;  // a template's worker
    // Testing for exactly 2 reports a code once, even when three panels share it.
    if (++shown[w->uniqueCode] == 2) out.push_back("two deposit panels for " + w->uniqueCode);
    const auto it = byCode.find(w->uniqueCode);
    if (it == byCode.end()) {
      out.push_back("the deposit panel " + w->uniqueCode + " has no record");
      continue;
    }
    const IndividualActionStats& r = *it->second;
    if (r.oreKey != w->oreKey)
      out.push_back("deposit " + r.uniqueCode + ": record ore " + r.oreKey + ", panel " + w->oreKey);
    if (r.quantidade != w->oreRemaining)
      out.push_back("deposit " + r.uniqueCode + ": record holds " + std::to_string(r.quantidade) + ", panel " +
                    std::to_string(w->oreRemaining));
    // An empty text is accepted. Otherwise it must be the plain number, so 1500 has to read "1500"
    // with no separator.
    if (const engine::TextBase* t = w->qtdRemainingTxt.Get();
        t && !t->text.empty() && t->text != std::to_string(w->oreRemaining))
      out.push_back("deposit " + r.uniqueCode + " shows " + t->text + " left of " + std::to_string(w->oreRemaining));
  }
  return out;
}

}  // namespace soak
