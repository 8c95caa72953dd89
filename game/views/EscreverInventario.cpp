#include "game/views/EscreverInventario.h"

#include "engine/scene/World.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/state/PlayerStats.h"

void EscreverInventario::OnStart() { textToPrint.assign(2, std::string()); }

void EscreverInventario::OnShow() {
  if (IsStarted()) Refresh();
}

void EscreverInventario::OnUpdate() {
  // A hidden list is not looked at: it waits, and refreshes when shown again.
  if (!Object().ShownInHierarchy()) return;
  const float now = GetWorld().GetClocks().FrameTime();
  if (first_ || now > tempoEsperarImprimirInv) Refresh();
}

void EscreverInventario::Refresh() {
  first_ = false;
  tempoEsperarImprimirInv = GetWorld().GetClocks().FrameTime() + 1.5f;
  Imprimir();
}

void EscreverInventario::Imprimir() {
  const NewInventario* inv = PlayerStats::newInventario.get();
  if (!inv) return;
  if (textToPrint.size() < 2) textToPrint.resize(2);
  const auto ores = static_cast<int32_t>(inv->oresList.size());
  const auto barras = static_cast<int32_t>(inv->barrasList.size());
  const auto equips = static_cast<int32_t>(inv->equipamentoList.size());
  if (ores != countListaOrdenadaOre || barras != countListaOrdenadaBarra || equips != countListaOrdenadaEquip) {
    listaOrdenada = inv->rearangeList();
    countListaOrdenadaOre = ores;
    countListaOrdenadaBarra = barras;
    countListaOrdenadaEquip = equips;
    ++rebuilds;
  }
  textToPrint[0].clear();
  textToPrint[1].clear();
  const bool geral = tipo == "Geral";
  size_t k = 0;
  for (const std::string& name : listaOrdenada) {
    std::string& column = textToPrint[k++ % 2];  // every name counts, shown or not
    const Ores* o = inv->oresList.find(name);
    const Barras* b = inv->barrasList.find(name);
    const Equipamentos* e = inv->equipamentoList.find(name);
    if (o && (geral || tipo == "Minerio")) {
      column += "\n" + name + ": " + DefinicoesGerais::FromatNumberToString(static_cast<uint64_t>(o->quantidade));
    } else if (b && (geral || tipo == "Barras")) {
      column += "\n" + name + ": " + DefinicoesGerais::FromatNumberToString(static_cast<uint64_t>(b->quantidade));
    } else if (e && (geral || tipo == "Equipamentos")) {
      column += "\nLvl: " + std::to_string(e->level) + " - " + name + ": " + std::to_string(e->quantidade);
    }
  }
  if (engine::Text* t = inventarioText.Get()) t->text = textToPrint[0];
  if (engine::Text* t = inventario2Text.Get()) t->text = textToPrint[1];
}
