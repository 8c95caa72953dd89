/*
 * Shows the tools of the inventory as a list of pressable entries. Refresh brings the entries into
 * line with the inventory: it creates missing ones, rewrites the texts of those present and
 * removes those whose tool is gone. Pressing an entry hands the tool to the equipment slot and
 * refreshes again, so the list follows what the press changed. Entries are tracked by the
 * inventory's own key, which ties the three steps together.
 */
#include "game/views/CreateEquipSelect.h"

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/l10n/LabelIndex.h"
#include "game/l10n/UiTranslator.h"
#include "game/rules/DefinicoesItens.h"
#include "game/state/PlayerStats.h"
#include "game/views/CreateEquipsEquiped.h"

namespace {
// A template without the named child, or with no text on it, is accepted; that text is skipped.
void setText(engine::SceneObject& entry, const char* child, const std::string& text) {
  if (engine::SceneObject* o = entry.FindChild(child))
    if (auto* t = o->GetComponent<engine::TextBase>()) t->text = text;
}

// The English word stands in while there is no translator.
std::string word(int32_t index, const char* en) {
  const UiTranslator* t = UiTranslator::translator.Get();
  return t ? t->GetMessage(index) : std::string(en);
}
}  // namespace

void CreateEquipSelect::OnStart() {
  if (Object().ShownInHierarchy()) Refresh();
}

void CreateEquipSelect::Refresh() {
  const NewInventario& inv = *PlayerStats::newInventario;
  for (const auto& [nome, e] : inv.equipamentoList) {
    // The item table is searched by e.key, while the entries are tracked by nome, the key in the
    // inventory list.
    const AtributosItens* item = DefinicoesItens::equipamentos().find(e.key);
    if (!item || item->getTipo() != "Tool") continue;
    // An entry that exists is reused, so repeated refreshes add no duplicates and register no
    // second handler.
    if (!objsInstanciados.contains(nome) && entryTemplate) {
      engine::SceneObject& entry = CreateEquipsEquiped::InstantiateLogic(*entryTemplate, e, Object());
      objsInstanciados[nome] = entry;
      if (auto* b = entry.GetComponent<engine::Button>()) {
        // The handler needs its own copy of the key: it outlives this loop, and the inventory's
        // key goes away with the tool.
        const std::string key = nome;
        b->OnRelease([this, key] { Press(key); });
      }
    }
    const auto shown = objsInstanciados.find(nome);
    // No entry exists when the template is missing, and the reference may be empty when the object
    // is gone; both cases skip the texts.
    if (engine::SceneObject* entry = shown == objsInstanciados.end() ? nullptr : shown->second.Get()) {
      setText(*entry, "Bonus",
              word(LabelIndex::Strength, "Strength") + " +" + std::to_string(e.forca) + "   " +
                  word(LabelIndex::Dexterity, "Dexterity") + " +" + std::to_string(e.destreza));
      setText(*entry, "Quantity", "x" + std::to_string(e.quantidade));
    }
  }
  for (auto it = objsInstanciados.begin(); it != objsInstanciados.end();) {
    if (inv.equipamentoList.contains(it->first)) {
      ++it;
      continue;
    }
    if (engine::SceneObject* o = it->second.Get()) GetWorld().Destroy(*o);
    // Erasing yields the next iterator, so the loop advances by itself only for entries that stay.
    it = objsInstanciados.erase(it);
  }
  if (engine::SceneObject* empty = emptyText.Get()) empty->SetShown(objsInstanciados.empty());
}

void CreateEquipSelect::Press(const std::string& nome) {
  CreateEquipsEquiped* slot = CreateEquipsEquiped::instance.Get();
  // The tool is looked up at the press, not remembered from when the entry was made, so current
  // data is equipped.
  const Equipamentos* e = PlayerStats::newInventario->equipamentoList.find(nome);
  // A tool sold while the list was open is not there to take: taking it would leave a
  // count of -1 behind. Its entry goes instead.
  if (!e) {
    Refresh();
    return;
  }
  if (slot) slot->EquipItem(*e, false);
  Refresh();
}
