#include "game/views/EscreverInventario.h"

#include <utility>

#include "engine/scene/World.h"
#include "game/l10n/LabelIndex.h"
#include "game/l10n/UiTranslator.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/rules/Messages.h"
#include "game/state/PlayerStats.h"

void EscreverInventario::OnCreate() {
  // The hint speaks the new language at once; the columns follow at their next refresh.
  engine::Listen(*this, msg::LanguageChanged, [this](const std::string*) {
    hintTipo_.clear();
    if (built_) showHint();
  });
}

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
  // The same inventory, unchanged since the lines were made, under the same filter, gives
  // the same lines: only the labels are looked at.
  if (built_ && inv->Version() == seenVersion_ && linesTipo_ == tipo) {
    writeColumns();
    return;
  }
  seenVersion_ = inv->Version();
  if (static_cast<int32_t>(inv->oresList.size()) != countListaOrdenadaOre ||
      static_cast<int32_t>(inv->barrasList.size()) != countListaOrdenadaBarra ||
      static_cast<int32_t>(inv->equipamentoList.size()) != countListaOrdenadaEquip)
    reorder(*inv);
  bool changed = false;
  if (!makeLines(*inv, changed)) {
    // A listed name is held nowhere: renamed (the language was switched) or replaced by
    // another with every count as it was. Its entries would vanish from the bag until a
    // count changed; the order is made again instead.
    reorder(*inv);
    makeLines(*inv, changed);
  }
  if (changed || !built_) {
    // Every name counts for the column it falls in, shown or not.
    textToPrint[0].clear();
    textToPrint[1].clear();
    for (size_t k = 0; k < lines_.size(); ++k) textToPrint[k % 2] += lines_[k].text;
    built_ = true;
  }
  writeColumns();
}

void EscreverInventario::reorder(const NewInventario& inv) {
  listaOrdenada = inv.rearangeList();
  countListaOrdenadaOre = static_cast<int32_t>(inv.oresList.size());
  countListaOrdenadaBarra = static_cast<int32_t>(inv.barrasList.size());
  countListaOrdenadaEquip = static_cast<int32_t>(inv.equipamentoList.size());
  ++rebuilds;
  lines_.clear();
  built_ = false;
}

bool EscreverInventario::makeLines(const NewInventario& inv, bool& changed) {
  if (lines_.size() != listaOrdenada.size() || linesTipo_ != tipo) {
    lines_.assign(listaOrdenada.size(), Line{});
    linesTipo_ = tipo;
    built_ = false;
  }
  const bool geral = tipo == "Geral";
  const bool showOres = geral || tipo == "Minerio", showBars = geral || tipo == "Barras";
  const bool showEquips = geral || tipo == "Equipamentos";
  for (size_t k = 0; k < listaOrdenada.size(); ++k) {
    const std::string& name = listaOrdenada[k];
    // The first map that shows the name decides: the later ones are not looked in.
    Line now;
    if (const Ores* o = showOres ? inv.oresList.find(name) : nullptr) {
      now = {1, o->quantidade, 0, {}};
    } else if (const Barras* b = showBars ? inv.barrasList.find(name) : nullptr) {
      now = {2, b->quantidade, 0, {}};
    } else if (const Equipamentos* e = showEquips ? inv.equipamentoList.find(name) : nullptr) {
      now = {3, e->quantidade, e->level, {}};
    } else {
      if (!inv.oresList.contains(name) && !inv.barrasList.contains(name) && !inv.equipamentoList.contains(name))
        return false;
      now = {0, 0, 0, {}};
    }
    Line& line = lines_[k];
    if (line.kind == now.kind && line.quantidade == now.quantidade && line.level == now.level) continue;
    changed = true;
    if (now.kind == 1 || now.kind == 2)
      now.text = "\n" + name + ": " + DefinicoesGerais::FromatNumberToString(static_cast<uint64_t>(now.quantidade));
    else if (now.kind == 3)
      now.text = "\nLvl: " + std::to_string(now.level) + " - " + name + ": " + std::to_string(now.quantidade);
    line = std::move(now);
  }
  return true;
}

void EscreverInventario::writeColumns() {
  bool wrote = false;
  for (auto [t, column] :
       {std::pair{inventarioText.Get(), &textToPrint[0]}, std::pair{inventario2Text.Get(), &textToPrint[1]}})
    if (t && t->text != *column) {
      t->text = *column;
      wrote = true;
    }
  if (wrote) ++writes;
  showHint();
}

void EscreverInventario::showHint() {
  engine::Text* hint = emptyHint.Get();
  if (!hint) return;
  const bool empty = textToPrint.size() >= 2 && textToPrint[0].empty() && textToPrint[1].empty();
  if (empty && hintTipo_ != tipo) {
    const int label = tipo == "Minerio"        ? LabelIndex::BagEmptyOres
                      : tipo == "Barras"       ? LabelIndex::BagEmptyBars
                      : tipo == "Equipamentos" ? LabelIndex::BagEmptyEquipment
                                               : LabelIndex::BagEmptyAll;
    if (const UiTranslator* labels = UiTranslator::translator.Get()) hint->text = labels->GetMessage(label);
    hintTipo_ = tipo;
  }
  if (hint->Object().Shown() != empty) hint->Object().SetShown(empty);
}
