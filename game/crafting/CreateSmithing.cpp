// The smithing list and its rows: the bar catalogue's adapter of the crafting list.

#include "game/crafting/CreateSmithing.h"

#include "game/crafting/CraftingListSteps.h"
#include "game/crafting/SetSmithing.h"

struct BarCatalogue : FromCatalogue<&DefinicoesItens::barras> {
  using Row = SetSmithing;
  static constexpr auto kTemplate = &CreateSmithing::barras;
  static constexpr auto kRows = &CreateSmithing::barrasCriadas;
  static constexpr auto kDue = &CreateSmithing::nextRefresh_;

  static constexpr auto kDescription = &SetSmithing::barraDescricao;
  static constexpr const char* kMainPanel = "BarDescriptionMainPanel";
  static constexpr const descricao::Nomes& kNomes = descricao::kBarra;

  // A staying row is renamed, so that a change of language shows.
  static void Kept(engine::SceneObject& row, const std::string& key) {
    if (auto* t = row.GetComponentInTree<engine::TextBase>()) t->text = Items().at(key).GetNome();
  }
  static void Show(CreateSmithing&, engine::SceneObject& row, const std::string& key, const AtributosItens& bar) {
    // The name text is named after the row, so that the row finds it.
    if (engine::TextBase* name = ShowItem(row, key, bar, "Itens/Bars/ingot")) name->Object().SetName(key + "Text");
  }

  // The description shows the row's name as it stands.
  static std::string ShownName(SetSmithing& row, const AtributosItens& bar) {
    engine::TextBase* name = row.NameText();
    return name ? name->text : bar.GetNome();
  }
  static bool Running(const Player& p) { return p.smithing; }
  static void Start(Player& p) { p.Smithing(); }
};

template class CraftingList<CreateSmithing, BarCatalogue>;
template class CraftingRow<SetSmithing, BarCatalogue>;

void CreateSmithing::InstanciarObj(const std::string& key) {
  const AtributosItens& bar = DefinicoesItens::barras().at(key);
  AddRow(key, bar.GetLevel(), bar);
}
