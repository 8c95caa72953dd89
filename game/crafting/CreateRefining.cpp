#include "game/crafting/CreateRefining.h"

#include "engine/scene/World.h"
#include "game/crafting/Linha.h"
#include "game/crafting/SetRefining.h"
#include "game/rules/Arithmetic.h"
#include "game/rules/DefinicoesItens.h"
#include "game/state/PlayerStats.h"
#include "game/views/ItemIcon.h"

void CreateRefining::OnStart() {
  InstanciateItens();
  start = true;
}

void CreateRefining::OnShow() {
  if (!start) return;
  CheckItens();
  InstanciateItens();
}

void CreateRefining::OnUpdate() {
  // The 2-second check pauses while the list is hidden; showing it runs one at once.
  if (!start || !Object().ShownInHierarchy()) return;
  const float time = GetWorld().GetClocks().FrameTime();
  if (time > timeSinceLastCheck) {
    timeSinceLastCheck = time + 2.0f;
    CheckItens();
    InstanciateItens();
  }
}

void CreateRefining::InstanciateItens() {
  const NewInventario* inv = PlayerStats::newInventario.get();
  if (!itens || !inv) return;
  const int32_t lvl = PlayerStats::stats->smithingLvl;
  for (const auto& [n, e] : inv->equipamentoList) {
    // The level a refine needs, exact in 64 bits: a stored level may be any 32-bit value.
    const int64_t needed = int64_t{e.level} + 1;
    if (lvl < needed || itensCriadas.contains(n)) continue;
    const AtributosItens* piece = DefinicoesItens::equipamentos().find(e.key);
    if (!piece) continue;  // a stored entry of an unknown code has nothing to refine into
    const int32_t g = arith::Add32(e.melhoria, 1);
    const std::string novo = piece->GetNome() + " +" + std::to_string(g);
    engine::SceneObject& row = GetWorld().Instantiate(*itens, &Object());
    row.SetName(novo);
    ItemIcon::Show(row, e.key, g);  // the eighth child's name, the seventh's "+g", the layers
    itensCriadas[n] = {needed, row};
    if (auto* s = row.GetComponent<SetRefining>()) {
      s->setNome(n);
      s->setNomeItemNovo(novo);
      s->setItemCode(e.key);
      s->setMelhoria(g);
    }
  }
  RefreshRows();
}

void CreateRefining::CheckItens() {
  const NewInventario* inv = PlayerStats::newInventario.get();
  const int32_t lvl = PlayerStats::stats->smithingLvl;
  for (auto it = itensCriadas.begin(); it != itensCriadas.end();) {
    const auto& [needed, ref] = it->second;
    if (lvl >= needed && inv && inv->equipamentoList.contains(it->first)) {
      ++it;
      continue;
    }
    if (engine::SceneObject* row = ref.Get()) GetWorld().Destroy(*row);
    it = itensCriadas.erase(it);
  }
  RefreshRows();
}

void CreateRefining::RefreshRows() {
  if (engine::SceneObject* empty = emptyText.Get()) empty->SetShown(itensCriadas.empty());
  for (auto& [n, entry] : itensCriadas)
    if (engine::SceneObject* row = entry.second.Get())
      if (auto* s = row->GetComponent<SetRefining>()) s->Refresh();
}
