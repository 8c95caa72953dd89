/*
 * Compares an item's requirements with the inventory and words the result for the player. Of
 * builds the list that the other functions take, so their answers reflect the stock at the moment
 * it was called. Nothing here changes the inventory.
 */
#include "game/views/Materiais.h"

#include <set>

#include "engine/scene/World.h"
#include "game/l10n/LabelIndex.h"
#include "game/l10n/UiTranslator.h"
#include "game/rules/DefinicoesItens.h"
#include "game/rules/Messages.h"
#include "game/state/PlayerStats.h"

namespace materiais {

std::vector<Material> Of(const AtributosItens& item) {
  std::vector<Material> out;
  const NewInventario* inv = PlayerStats::newInventario.get();
  for (const auto& [code, qtd] : item.TodosRequisitos()) {
    Material m;
    m.code = code;
    m.need = qtd;
    if (const auto* ore = DefinicoesItens::ores().find(code))
      m.nome = ore->GetNome();
    else if (const auto* bar = DefinicoesItens::barras().find(code))
      m.nome = bar->GetNome();
    // The inventory is searched by name, so the name has to be settled first. Without an inventory
    // or a match, held stays 0.
    if (inv) {
      if (const auto* o = inv->oresList.find(m.nome))
        m.held = o->quantidade;
      else if (const auto* b = inv->barrasList.find(m.nome))
        m.held = b->quantidade;
    }
    out.push_back(std::move(m));
  }
  return out;
}

// An empty list counts as all there, so an item without requirements passes.
bool AllThere(const std::vector<Material>& list) {
  for (const Material& m : list)
    if (!m.Enough()) return false;
  return true;
}

std::string Summary(const std::vector<Material>& list) {
  std::string out;
  for (const Material& m : list) {
    if (!out.empty()) out += "   ";
    out += m.nome + " " + std::to_string(m.held) + "/" + std::to_string(m.need);
  }
  return out;
}

std::string Shortfall(const std::vector<Material>& list) {
  std::string out;
  for (const Material& m : list) {
    if (m.Enough()) continue;
    out += (out.empty() ? "" : ", ") + m.nome + " " + std::to_string(m.held) + "/" + std::to_string(m.need);
  }
  if (out.empty()) return out;
  const UiTranslator* t = UiTranslator::translator.Get();
  return (t ? t->GetMessage(LabelIndex::MaterialsShort) : std::string("Not enough:")) + " " + out;
}

std::string SoldByDeposits(const std::vector<Material>& list) {
  engine::World* world = engine::World::Current();
  if (!world) return "";
  std::set<std::string> selling;
  // Receivers get a pointer to this local set, so they have to add their codes during the call and
  // must not keep it.
  for (engine::SceneObject* top : world->Roots()) engine::Broadcast(*top, msg::OresBeingSold, &selling);
  std::string sold;
  for (const Material& m : list)
    if (!m.Enough() && selling.count(m.code)) sold += (sold.empty() ? "" : ", ") + m.nome;
  // Returning early keeps the caption from appearing around an empty list.
  if (sold.empty()) return "";
  const UiTranslator* t = UiTranslator::translator.Get();
  if (!t) return "";
  return t->GetMessage(LabelIndex::SoldByDepositsStart) + " " + sold + " " +
         t->GetMessage(LabelIndex::SoldByDepositsEnd);
}

std::string Reply(const std::vector<Material>& list) {
  std::string out = Shortfall(list);
  // Only short materials can be named as sold, so when nothing is short both parts are empty and
  // so is the reply.
  if (const std::string why = SoldByDeposits(list); !why.empty()) out += ". " + why;
  return out;
}

}  // namespace materiais
