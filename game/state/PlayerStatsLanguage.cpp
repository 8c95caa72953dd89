// The record's part of a language switch: what it holds by name in the player's language
// is renamed into the new one.

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/World.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/rules/DefinicoesItens.h"
#include "game/state/HeldItemNames.h"
#include "game/state/NewInventario.h"
#include "game/state/PlayerStats.h"

namespace {

const AtributosItens* catalogued(const std::string& code) {
  for (const DefinicoesItens::Mapa* map :
       {&DefinicoesItens::ores(), &DefinicoesItens::barras(), &DefinicoesItens::equipamentos()})
    if (const AtributosItens* item = map->find(code)) return item;
  return nullptr;
}

// Renames every entry of one map, in slot order. An entry whose new name is held already
// is added to that entry and leaves its own slot.
template <class Record, class NameFor>
void renameMap(SlotMap<Record>& map, NameFor nameFor) {
  std::vector<std::string> names;
  for (const auto& [name, record] : map) names.push_back(name);
  for (const std::string& old : names) {
    Record& record = map.at(old);
    const std::string now = nameFor(record);
    if (now.empty() || now == old) continue;
    if (Record* other = map.find(now)) {
      other->quantidade += record.quantidade;
      map.erase(old);
    } else {
      record.nome = now;
      map.rename(old, now);
    }
  }
}

// The code and grade of an equipped tool's name: from the inventory entry of that name,
// else from the name itself in either language.
std::pair<std::string, int> equippedItem(const NewInventario& inventory, const std::string& name) {
  if (const Equipamentos* held = inventory.equipamentoList.find(name)) return {held->key, held->melhoria};
  const auto [base, grade] = DefinicoesGerais::SplitIten(name);
  for (const auto& [code, item] : DefinicoesItens::equipamentos())
    if (item.GetNomeLanguage(0) == base || item.GetNomeLanguage(1) == base) return {code, grade};
  return {"", 0};
}

}  // namespace

namespace LanguageSwitch {

std::string NameOf(const std::string& code, int grade) {
  const AtributosItens* item = catalogued(code);
  if (!item) return "";
  return grade >= 1 ? item->GetNome() + " +" + std::to_string(grade) : item->GetNome();
}

void RenameHeldItems(NewInventario& inventory, PlayerStats& stats) {
  if (!stats.pickaxeEquipada.empty()) {
    const auto [code, grade] = equippedItem(inventory, stats.pickaxeEquipada);
    const std::string now = NameOf(code, grade);
    if (!now.empty()) stats.pickaxeEquipada = now;
  }
  renameMap(inventory.oresList, [](const Ores& o) { return NameOf(o.key, 0); });
  renameMap(inventory.barrasList, [](const Barras& b) { return NameOf(b.key, 0); });
  renameMap(inventory.equipamentoList, [](const Equipamentos& e) { return NameOf(e.key, e.melhoria); });
}

}  // namespace LanguageSwitch

void PlayerStats::SetLanguage(const std::string& s) {
  language = s;
  if (newInventario) LanguageSwitch::RenameHeldItems(*newInventario, *this);
  oQueEstavaMinerando = "";
  if (followSwitch) followSwitch(*this, s);
}
