#include "game/crafting/SetForgingEquipamento.h"

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/crafting/Descricao.h"
#include "game/crafting/Linha.h"
#include "game/crafting/Materiais.h"
#include "game/l10n/LabelIndex.h"
#include "game/l10n/MessagesTranslator.h"
#include "game/l10n/UiTranslator.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/rules/DefinicoesItens.h"
#include "game/session/Player.h"
#include "game/state/PlayerStats.h"

void SetForgingEquipamento::OnCreate() {
  if (auto* b = Object().GetComponent<engine::Button>()) b->OnRelease([this] { Pick(); });
}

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
  if (!piece || !equipamentoDescricao) return;
  engine::World& world = GetWorld();
  descricao::CurrentAction(world, 28, piece->GetNome());

  if (engine::SceneObject* panel =
          descricao::Replace(world, *equipamentoDescricao, "EquipamentoDescriptionMainPanel")) {
    const MessagesTranslator* m = MessagesTranslator::instance.Get();
    const UiTranslator* t = UiTranslator::translator.Get();
    const float time = DefinicoesGerais::TempoDeAcao(piece->GetTempoFabricacao());
    descricao::Fill(*panel, {
                                {"EquipamentoName", piece->GetNome()},
                                {"EquipamentoLevel", std::to_string(piece->GetLevel())},
                                {"EquipamentoExp", std::to_string(piece->GetExp())},
                                {"EquipamentoGold", std::to_string(DefinicoesGerais::QuantidadeDeGold(piece->GetGold()))},
                                {"EquipamentoTime", descricao::Tempo(time) + "s"},
                                {"EquipamentoReq", piece->GetRequisitos()},
                                {"EquipDescriptPanelCoinsText", m ? m->GetMessage(30) : ""},
                                {"EquipDescriptPanelTempoText", m ? m->GetMessage(31) : ""},
                                {"EquipDescriptPanelReqText", m ? m->GetMessage(32) : ""},
                                {"EquipDescriptPanelLevelText", t ? t->GetMessage(LabelIndex::Level) : ""},
                                {"EquipDescriptPanelExpText", t ? t->GetMessage(LabelIndex::Experience) : ""},
                                {"EquipamentoMissing", materiais::Shortfall(materiais::Of(*piece))},
                            });
  }

  PlayerStats::stats->oQueEstavaMinerando = code;
  if (Player* p = Player::instance.Get()) p->ForgingEquipamento();
  // The list marks the row whose action runs now.
  if (engine::SceneObject* list = Object().Parent())
    for (SetForgingEquipamento* row : list->GetComponentsInTree<SetForgingEquipamento>()) row->Refresh();
}
