/*
 * Runs one row of the forging list. The button's release leads to Pick, which looks up the piece
 * under the row's own name, replaces the description panel, notes the code in PlayerStats and asks
 * the Player to forge. Pick then has every row in the list run Refresh, which derives the running
 * mark from the Player's state, so the start must come before that pass.
 */
#include "game/crafting/SetForgingEquipamento.h"

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/crafting/Descricao.h"
#include "game/crafting/Linha.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/rules/DefinicoesItens.h"
#include "game/session/Player.h"
#include "game/state/PlayerStats.h"
#include "game/views/Materiais.h"

void SetForgingEquipamento::OnCreate() {
  if (auto* b = Object().GetComponent<engine::Button>()) b->OnRelease([this] { Pick(); });
}

// The mark is worked out anew each time, so a row that has stopped running loses it here. Without
// a Player no row is marked.
void SetForgingEquipamento::Refresh() {
  const Player* p = Player::instance.Get();
  linha::SetRunning(Object(), p && p->forging && p->currentAction == Object().Name());
  if (const AtributosItens* piece = DefinicoesItens::equipamentos().find(Object().Name())) {
    linha::SetLevel(Object(), piece->GetLevel());  // its caption follows the language
    linha::SetMaterials(Object(), materiais::Of(*piece));
  }
}

void SetForgingEquipamento::Pick() {
  const std::string code = Object().Name();
  const AtributosItens* piece = DefinicoesItens::equipamentos().find(code);
  // An unknown code or an unset template ends the pick before anything changes: no panel, no
  // start.
  if (!piece || !equipamentoDescricao) return;
  engine::World& world = GetWorld();

  if (engine::SceneObject* panel = descricao::Replace(world, *equipamentoDescricao, "EquipamentoDescriptionMainPanel"))
    descricao::Fill(*panel, descricao::kEquipamento,
                    {.name = piece->GetNome(),
                     .level = std::to_string(piece->GetLevel()),
                     .exp = std::to_string(piece->GetExp()),
                     .gold = std::to_string(DefinicoesGerais::QuantidadeDeGold(piece->GetGold())),
                     .time = descricao::Tempo(DefinicoesGerais::TempoDeAcao(piece->GetTempoFabricacao())) + "s",
                     .req = piece->GetRequisitos(),
                     .missing = materiais::Reply(materiais::Of(*piece))});

  // Stored ahead of ForgingEquipamento, which is given no argument. The start does not depend on
  // the panel having been made.
  PlayerStats::stats->oQueEstavaMinerando = code;
  if (Player* p = Player::instance.Get()) p->ForgingEquipamento();
  // The list marks the row whose action runs now.
  if (engine::SceneObject* list = Object().Parent())
    for (SetForgingEquipamento* row : list->GetComponentsInTree<SetForgingEquipamento>()) row->Refresh();
}
