#pragma once
// The inventory in two text columns, filtered by kind ("Geral", "Minerio", "Barras",
// "Equipamentos"), refreshed every 1.5 seconds while it is on screen and at once when it is
// shown again. The display order is rebuilt only when one of the inventory's maps changes
// size; a change of quantity alone keeps it. A refresh that finds the inventory at the
// version it last read reads none of its entries. A listed name held nowhere (entries
// renamed with the language, or one replaced by another at the same counts) also has the
// order rebuilt. While the columns show no entry under the filter, a hint says why (its text
// follows the filter and the language); it is hidden as soon as an entry shows.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

class NewInventario;

class EscreverInventario : public engine::Cloneable<EscreverInventario> {
 public:
  engine::Ref<engine::Text> inventarioText;   ///< column 0
  engine::Ref<engine::Text> inventario2Text;  ///< column 1
  engine::Ref<engine::Text> emptyHint;        ///< shown only while both columns are empty
  std::vector<std::string> textToPrint;
  std::vector<std::string> listaOrdenada;
  int32_t countListaOrdenadaOre = 0;
  int32_t countListaOrdenadaBarra = 0;
  int32_t countListaOrdenadaEquip = 0;
  float tempoEsperarImprimirInv = 0;
  std::string tipo = "Geral";
  /// Times the display order was rebuilt (for the view's own checks).
  int32_t rebuilds = 0;
  /// Times the columns' labels were given a new text (a refresh that finds them as they
  /// were leaves them and this alone), so that what measures them need not read them again.
  uint32_t writes = 0;

  /// Sets the filter; it takes effect at the next refresh.
  void DefinitTipo(const std::string& s) { tipo = s; }
  /// Builds and writes the two columns.
  void Imprimir();

  void OnCreate() override;
  void OnStart() override;
  void OnShow() override;
  void OnUpdate() override;
  double NextUpdateDue() const override {
    return !Object().ShownInHierarchy() ? kNotDue : first_ ? 0 : tempoEsperarImprimirInv;
  }
  void RemapRefs(const engine::CloneMap& map) override {
    inventarioText.Remap(map);
    inventario2Text.Remap(map);
    emptyHint.Remap(map);
  }

 private:
  void Refresh();
  void writeColumns();                     // gives each label its column's text where it differs
  void showHint();                         // the empty hint shown or hidden with the columns
  void reorder(const NewInventario& inv);  // the display order made again
  // Brings each line up to date (changed tells whether one moved); false, with the lines
  // left part done, when a name of the order is held nowhere.
  bool makeLines(const NewInventario& inv, bool& changed);
  bool first_ = true;
  uint64_t seenVersion_ = 0;  // the inventory's version the lines were made from
  // What each name of the display order showed at the last refresh: the map it was found
  // in (0 none or filtered out, 1 ore, 2 bar, 3 equipment), its quantity and level, and
  // its line. A refresh rebuilds only the lines that changed, and writes the columns only
  // when one did.
  struct Line {
    int kind = -1;
    int64_t quantidade = 0;
    int32_t level = 0;
    std::string text;
  };
  std::vector<Line> lines_;
  std::string linesTipo_;
  bool built_ = false;    // textToPrint holds the lines
  std::string hintTipo_;  // the filter the hint's text was written for ("" none yet)
};
