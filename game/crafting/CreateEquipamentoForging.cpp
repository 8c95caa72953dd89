// The forging list and its rows: the equipment catalogue's adapter of the crafting list.

#include "game/crafting/CreateEquipamentoForging.h"

#include "game/crafting/CraftingListSteps.h"
#include "game/crafting/SetForgingEquipamento.h"
#include "game/l10n/LanguageSwitch.h"
#include "game/rules/Messages.h"

// Tells the shared steps, through pointers to members, which fields of the forging list and its
// row to work on. Whole-catalogue behaviour, including the one-second refresh, comes from the
// base.
struct EquipamentoCatalogue : FromCatalogue<&DefinicoesItens::equipamentos> {
  using Row = SetForgingEquipamento;
  static constexpr auto kTemplate = &CreateEquipamentoForging::equipamento;
  static constexpr auto kRows = &CreateEquipamentoForging::equipamentoCriadas;
  // The field is private, so this line depends on the friend declaration in the list's class.
  static constexpr auto kDue = &CreateEquipamentoForging::nextRefresh_;

  static constexpr auto kDescription = &SetForgingEquipamento::equipamentoDescricao;
  static constexpr const char* kMainPanel = "EquipamentoDescriptionMainPanel";
  // A reference, because Nomes holds strings and could not itself be a constexpr member here.
  static constexpr const descricao::Nomes& kNomes = descricao::kEquipamento;

  static void Show(CreateEquipamentoForging&, engine::SceneObject& row, const std::string& key,
                   const AtributosItens& piece) {
    // The piece's type doubles as the path of its picture.
    ShowItem(row, key, piece, piece.getTipo());
  }

  static std::string ShownName(SetForgingEquipamento&, const AtributosItens& piece) { return piece.GetNome(); }
  static bool Running(const Player& p) { return p.forging; }
  static void Start(Player& p) { p.ForgingEquipamento(); }
};

// The step bodies are seen only where their header is included, so other users of the list and row
// link against these two instantiations.
template class CraftingList<CreateEquipamentoForging, EquipamentoCatalogue>;
template class CraftingRow<SetForgingEquipamento, EquipamentoCatalogue>;

void CreateEquipamentoForging::OnCreate() {
  // A language switch renames the rows, as the smithing list does.
  engine::Listen(*this, msg::LanguageChanged,
                 [this](const std::string*) { LanguageSwitch::RenameRows(equipamentoCriadas); });
}

// The key must be in the catalogue and have no row yet: AddRow checks neither the level nor
// duplicates.
void CreateEquipamentoForging::InstanciarObj(const std::string& key) {
  const AtributosItens& piece = DefinicoesItens::equipamentos().at(key);
  AddRow(key, piece.GetLevel(), piece);
}
