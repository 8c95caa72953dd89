#include "game/crafting/CreateEquipamentoForging.h"

#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/crafting/Linha.h"
#include "game/crafting/SetForgingEquipamento.h"
#include "game/l10n/LanguageSwitch.h"
#include "game/rules/DefinicoesItens.h"
#include "game/rules/Messages.h"
#include "game/rules/ResourcesLoader.h"
#include "game/state/PlayerStats.h"

namespace {
constexpr float kRefreshSeconds = 1.0f;
}

void CreateEquipamentoForging::OnCreate() {
  // A language switch renames the rows, as the smithing list does.
  engine::Listen(*this, msg::LanguageChanged,
                 [this](const std::string*) { LanguageSwitch::RenameRows(equipamentoCriadas); });
}

void CreateEquipamentoForging::OnStart() { CreateEquip(); }

void CreateEquipamentoForging::OnShow() {
  if (!start) return;
  CheckEquip();
  RefreshRows();
}

void CreateEquipamentoForging::OnUpdate() {
  if (!start || !Object().ShownInHierarchy()) return;
  const float now = GetWorld().GetClocks().FrameTime();
  if (now < nextRefresh_) return;
  nextRefresh_ = now + kRefreshSeconds;
  RefreshRows();
}

void CreateEquipamentoForging::CreateEquip() {
  const int32_t lvl = PlayerStats::stats->smithingLvl;
  for (const auto& [code, piece] : DefinicoesItens::equipamentos())
    if (piece.GetLevel() <= lvl) InstanciarObj(code);
  start = true;
  RefreshRows();
}

void CreateEquipamentoForging::CheckEquip() {
  const int32_t lvl = PlayerStats::stats->smithingLvl;
  for (const auto& [code, piece] : DefinicoesItens::equipamentos()) {
    auto it = equipamentoCriadas.find(code);
    const bool exists = it != equipamentoCriadas.end();
    if (exists && lvl < piece.GetLevel()) {
      if (engine::SceneObject* row = it->second.Get()) GetWorld().Destroy(*row);
      equipamentoCriadas.erase(it);
    } else if (!exists && piece.GetLevel() <= lvl) {
      InstanciarObj(code);
    }
  }
}

void CreateEquipamentoForging::InstanciarObj(const std::string& key) {
  if (!equipamento) return;
  const AtributosItens& piece = DefinicoesItens::equipamentos().at(key);
  engine::SceneObject& row = GetWorld().Instantiate(*equipamento, &Object());
  row.SetName(key);
  if (auto* t = row.GetComponentInTree<engine::TextBase>()) t->text = piece.GetNome();
  equipamentoCriadas[key] = row;
  if (engine::SceneObject* icon = row.Child(0))
    if (auto* img = icon->GetComponent<engine::Image>()) {
      img->picture = ResourcesLoader::LoadResources(piece.getTipo());
      img->color = piece.GetColor();
    }
  linha::SetLevel(row, piece.GetLevel());
}

void CreateEquipamentoForging::RefreshRows() {
  for (auto& [code, ref] : equipamentoCriadas)
    if (engine::SceneObject* row = ref.Get())
      if (auto* s = row->GetComponent<SetForgingEquipamento>()) s->Refresh();
}
