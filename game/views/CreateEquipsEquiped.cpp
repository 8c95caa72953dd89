/*
 * Keeps the slot's icon and bonus line in step with the tool name in the player's record. OnStart
 * and OnUpdate go through Restore, which turns that name into an item record and hands it to
 * EquipItem with start true. With start false, EquipItem also takes one unit from the inventory
 * and posts to the feed. OnUpdate compares the record's name with shown_, so whatever changes the
 * slot has to leave the two equal.
 */
#include "game/views/CreateEquipsEquiped.h"

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/l10n/LabelIndex.h"
#include "game/l10n/UiTranslator.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/rules/DefinicoesItens.h"
#include "game/state/PlayerStats.h"
#include "game/views/ControlInfField.h"
#include "game/views/ItemIcon.h"

engine::Ref<CreateEquipsEquiped> CreateEquipsEquiped::instance;

void CreateEquipsEquiped::OnCreate() {
  if (!instance) instance = this;
}

void CreateEquipsEquiped::RemapRefs(const engine::CloneMap& map) {
  setItemEquip.Remap(map);
  panelToClose.Remap(map);
  emptySlot.Remap(map);
  bonusText.Remap(map);
}

engine::SceneObject& CreateEquipsEquiped::InstantiateLogic(const engine::SceneObject& tmpl, const Equipamentos& rec,
                                                           engine::SceneObject& parent) {
  // A parent outside any world gets a plain cloned tree as its child instead of an instantiated
  // copy.
  engine::World* world = parent.GetWorld();
  engine::CloneMap map;
  engine::SceneObject& icon = world ? world->Instantiate(tmpl, &parent) : parent.AddChild(tmpl.CloneTree(map));
  icon.SetName(rec.nome);
  ItemIcon::Show(icon, rec.key, rec.melhoria);
  return icon;
}

std::string CreateEquipsEquiped::CodeOfName(const std::string& base) {
  std::string code = DefinicoesItens::GetEquipCode(base);
  if (!code.empty()) return code;
  // Walks the whole catalogue, but only after the direct lookup has failed.
  for (const auto& [c, item] : DefinicoesItens::equipamentos())
    if (item.GetNomeLanguage(0) == base || item.GetNomeLanguage(1) == base) return c;
  return "";
}

void CreateEquipsEquiped::OnStart() { Restore(); }

void CreateEquipsEquiped::OnUpdate() {
  const PlayerStats* stats = PlayerStats::stats.Get();
  if (!stats || stats->pickaxeEquipada == shown_) return;
  // The record was replaced (a deleted game): nothing of the old slot goes to the inventory.
  for (auto& [code, icon] : itemEquipadoInstanciado)
    if (engine::SceneObject* o = icon.Get()) GetWorld().Destroy(*o);
  // Must be empty before Restore: EquipItem returns a tool for each entry under the record's
  // current name, which by now is the new one, so a leftover entry would add a unit nobody owned.
  itemEquipadoInstanciado.clear();
  // Restore leaves shown_ alone when the record names no tool, so without this the mismatch would
  // repeat every frame.
  shown_.clear();
  Restore();
}

void CreateEquipsEquiped::Restore() {
  PlayerStats& stats = *PlayerStats::stats.Get();
  const std::string nome = stats.pickaxeEquipada;
  if (nome.empty()) {
    ShowBonus();
    return;
  }
  if (const Equipamentos* e = PlayerStats::newInventario->equipamentoList.find(nome)) {
    EquipItem(*e, true);
    return;
  }
  // No unit is left in the inventory, so key, level and grade are worked out from the name and the
  // catalogue.
  const auto [base, grade] = DefinicoesGerais::SplitIten(nome);
  const std::string code = CodeOfName(base);
  if (code.empty()) {
    engine::log::Warning("equipped tool not in the catalogue: " + nome);
    shown_ = nome;  // nothing to show for it; not looked up again each frame
    ShowBonus();
    return;
  }
  EquipItem(Equipamentos(nome, code, 1, DefinicoesItens::equipamentos().at(code).GetLevel(), grade), true);
}

// The record is taken by value because Restore passes an entry of the inventory's own list, which
// the addItem calls here may change.
void CreateEquipsEquiped::EquipItem(Equipamentos rec, bool start) {
  PlayerStats& stats = *PlayerStats::stats.Get();
  NewInventario& inv = *PlayerStats::newInventario;
  engine::World& world = GetWorld();
  // The tool in use has to go back before SetPickEquipada below, while the record still holds its
  // name. On the first restore the map is empty, so nothing is returned.
  for (auto& [code, icon] : itemEquipadoInstanciado) {
    if (engine::SceneObject* o = icon.Get()) world.Destroy(*o);
    // The tool in use goes back into the inventory.
    const std::string& emUso = stats.pickaxeEquipada;
    std::string key;
    int32_t melhoria = 0;
    if (const Equipamentos* e = inv.equipamentoList.find(emUso)) {
      key = e->key;
      melhoria = e->melhoria;
    } else {
      const auto [base, grade] = DefinicoesGerais::SplitIten(emUso);
      key = CodeOfName(base);
      melhoria = grade;
    }
    if (!key.empty())
      inv.addItem(emUso, 1, key, "Equipamento", melhoria);
    else
      engine::log::Warning("tool in use not in the catalogue, not returned: " + emUso);
  }
  itemEquipadoInstanciado.clear();

  if (engine::SceneObject* slot = setItemEquip.Get(); slot && slotTemplate) {
    engine::SceneObject& icon = InstantiateLogic(*slotTemplate, rec, *slot);
    for (engine::Button* b : icon.GetComponentsInTree<engine::Button>()) b->interactable = false;
    itemEquipadoInstanciado[rec.key] = icon;
  }
  stats.SetPickEquipada(rec.nome);
  shown_ = rec.nome;
  if (!start) {
    // Choosing A with two held while B is in use leaves one A and one more B; choosing the tool
    // already in use gives one and takes one.
    inv.addItem(rec.nome, -1, rec.key, "Equipamento", rec.melhoria);
    if (const UiTranslator* t = UiTranslator::translator.Get())
      ControlInfField::Post(t->GetMessage(LabelIndex::FeedEquipped) + " " + rec.nome);
  }
  if (engine::SceneObject* panel = panelToClose.Get()) panel->SetShown(false);
  ShowBonus();
}

void CreateEquipsEquiped::ShowBonus() {
  const PlayerStats& stats = *PlayerStats::stats.Get();
  // Emptiness is judged by the icon map, not the record, so a name missing from the catalogue
  // shows as an empty slot.
  if (engine::SceneObject* empty = emptySlot.Get()) empty->SetShown(itemEquipadoInstanciado.empty());
  engine::TextBase* t = bonusText.Get();
  if (!t) return;
  if (itemEquipadoInstanciado.empty()) {
    t->text = "";
    return;
  }
  const UiTranslator* tr = UiTranslator::translator.Get();
  // Without a translator the English words stand in, giving for example "Strength +3     Dexterity
  // +2".
  const auto word = [&](int32_t i, const char* en) { return tr ? tr->GetMessage(i) : std::string(en); };
  t->text = word(LabelIndex::Strength, "Strength") + " +" + std::to_string(stats.forcaExtra) + "     " +
            word(LabelIndex::Dexterity, "Dexterity") + " +" + std::to_string(stats.destrezaExtra);
}
