#include "game/crafting/SetSmithing.h"

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/crafting/Descricao.h"
#include "game/crafting/Linha.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/rules/DefinicoesItens.h"
#include "game/session/Player.h"
#include "game/state/PlayerStats.h"
#include "game/views/Materiais.h"

void SetSmithing::OnCreate() {
  if (auto* b = Object().GetComponent<engine::Button>()) b->OnRelease([this] { Pick(); });
}

void SetSmithing::OnStart() { FindName(); }

void SetSmithing::FindName() {
  if (engine::SceneObject* o = Object().FindInTree(Object().Name() + "Text"))
    barName = o->GetComponent<engine::TextBase>();
}

engine::TextBase* SetSmithing::NameText() {
  if (!barName) FindName();  // picked before its first frame
  return barName.Get();
}

void SetSmithing::Refresh() {
  const Player* p = Player::instance.Get();
  linha::SetRunning(Object(), p && p->smithing && p->currentAction == Object().Name());
  const std::string& code = Object().Name();
  if (const AtributosItens* bar = DefinicoesItens::barras().find(code)) {
    linha::SetLevel(Object(), bar->GetLevel());  // its caption follows the language
    linha::SetMaterials(Object(), materiais::Of(*bar));
  }
}

void SetSmithing::Pick() {
  const std::string code = Object().Name();
  const AtributosItens* bar = DefinicoesItens::barras().find(code);
  if (!bar || !barraDescricao) return;
  engine::World& world = GetWorld();
  engine::TextBase* name = NameText();
  const std::string shownName = name ? name->text : bar->GetNome();

  if (engine::SceneObject* panel = descricao::Replace(world, *barraDescricao, "BarDescriptionMainPanel"))
    descricao::Fill(*panel, descricao::kBarra,
                    {.name = shownName,
                     .level = std::to_string(bar->GetLevel()),
                     .exp = std::to_string(bar->GetExp()),
                     .gold = std::to_string(DefinicoesGerais::QuantidadeDeGold(bar->GetGold())),
                     .time = descricao::Tempo(DefinicoesGerais::TempoDeAcao(bar->GetTempoFabricacao())) + "s",
                     .req = bar->GetRequisitos(),
                     .missing = materiais::Reply(materiais::Of(*bar))});

  PlayerStats::stats->oQueEstavaMinerando = code;
  if (Player* p = Player::instance.Get()) p->Smithing();
  // The list marks the row whose action runs now.
  if (engine::SceneObject* list = Object().Parent())
    for (SetSmithing* row : list->GetComponentsInTree<SetSmithing>()) row->Refresh();
}
