#include "game/crafting/CreateSmithing.h"

#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/crafting/Linha.h"
#include "game/crafting/SetSmithing.h"
#include "game/rules/DefinicoesItens.h"
#include "game/rules/ResourcesLoader.h"
#include "game/state/PlayerStats.h"

namespace {
constexpr float kRefreshSeconds = 1.0f;  // how often shown rows recheck the inventory
}

void CreateSmithing::OnStart() { CreateBarras(); }

void CreateSmithing::OnShow() {
  if (!start) return;
  CheckBars();
  RefreshRows();
}

void CreateSmithing::OnUpdate() {
  if (!start || !Object().ShownInHierarchy()) return;
  const float now = GetWorld().GetClocks().FrameTime();
  if (now < nextRefresh_) return;
  nextRefresh_ = now + kRefreshSeconds;
  RefreshRows();
}

void CreateSmithing::CreateBarras() {
  const int32_t lvl = PlayerStats::stats->smithingLvl;
  for (const auto& [code, bar] : DefinicoesItens::barras())
    if (bar.GetLevel() <= lvl) InstanciarObj(code);
  start = true;
  RefreshRows();
}

void CreateSmithing::CheckBars() {
  const int32_t lvl = PlayerStats::stats->smithingLvl;
  for (const auto& [code, bar] : DefinicoesItens::barras()) {
    auto it = barrasCriadas.find(code);
    if (it != barrasCriadas.end()) {
      engine::SceneObject* row = it->second.Get();
      if (lvl < bar.GetLevel()) {
        if (row) GetWorld().Destroy(*row);
        barrasCriadas.erase(it);
      } else if (row) {
        if (auto* t = row->GetComponentInTree<engine::TextBase>()) t->text = bar.GetNome();
      }
    } else if (bar.GetLevel() <= lvl) {
      InstanciarObj(code);
    }
  }
}

void CreateSmithing::InstanciarObj(const std::string& key) {
  if (!barras) return;
  const AtributosItens& bar = DefinicoesItens::barras().at(key);
  engine::SceneObject& row = GetWorld().Instantiate(*barras, &Object());
  row.SetName(key);
  if (auto* t = row.GetComponentInTree<engine::TextBase>()) {
    t->Object().SetName(key + "Text");
    t->text = bar.GetNome();
  }
  if (engine::SceneObject* icon = row.Child(0))
    if (auto* img = icon->GetComponent<engine::Image>()) {
      img->picture = ResourcesLoader::LoadResources("Itens/Bars/ingot");
      img->color = bar.GetColor();
    }
  linha::SetLevel(row, bar.GetLevel());
  barrasCriadas[key] = row;
}

void CreateSmithing::RefreshRows() {
  for (auto& [code, ref] : barrasCriadas)
    if (engine::SceneObject* row = ref.Get())
      if (auto* s = row->GetComponent<SetSmithing>()) s->Refresh();
}
