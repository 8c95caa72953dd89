// The refining list: the crafting list over the inventory's equipment, each entry offering
// the refinement to its next grade.

#include "game/crafting/CreateRefining.h"

#include "game/crafting/CraftingListSteps.h"
#include "game/crafting/SetRefining.h"
#include "game/rules/Arithmetic.h"
#include "game/views/ItemIcon.h"

struct RefiningCatalogue {
  using Entry = std::pair<int64_t, engine::ObjectRef>;
  using Row = SetRefining;
  static constexpr auto kTemplate = &CreateRefining::itens;
  static constexpr auto kRows = &CreateRefining::itensCriadas;
  // Every 2 seconds while shown the list follows the inventory.
  static constexpr auto kDue = &CreateRefining::timeSinceLastCheck;
  static constexpr float kFollowSeconds = 2.0f;
  static constexpr bool kFollowChecks = true;
  static constexpr bool kStrictlyAfter = true;

  /// An owned piece and what the catalogue says of its kind.
  struct Piece {
    const Equipamentos& owned;
    const AtributosItens& kind;
  };

  template <class Fn>
  static void ForEach(Fn&& fn) {
    const NewInventario* inv = PlayerStats::newInventario.get();
    if (!inv) return;
    for (const auto& [n, e] : inv->equipamentoList) {
      const AtributosItens* kind = DefinicoesItens::equipamentos().find(e.key);
      if (!kind) continue;  // a stored entry of an unknown code has nothing to refine into
      // The level a refine needs, exact in 64 bits: a stored level may be any 32-bit value.
      fn(n, int64_t{e.level} + 1, Piece{e, *kind});
    }
  }
  static bool Stays(const std::string& n, const Entry& entry, int32_t lvl) {
    const NewInventario* inv = PlayerStats::newInventario.get();
    return lvl >= entry.first && inv && inv->equipamentoList.contains(n);
  }
  static void Kept(engine::SceneObject&, const std::string&) {}
  static void Show(CreateRefining&, engine::SceneObject& row, const std::string& n, const Piece& piece) {
    const int32_t g = arith::Add32(piece.owned.melhoria, 1);
    const std::string novo = piece.kind.GetNome() + " +" + std::to_string(g);
    row.SetName(novo);
    ItemIcon::Show(row, piece.owned.key, g);  // the eighth child's name, the seventh's "+g", the layers
    if (auto* s = row.GetComponent<SetRefining>()) {
      s->setNome(n);
      s->setNomeItemNovo(novo);
      s->setItemCode(piece.owned.key);
      s->setMelhoria(g);
    }
  }
  static void Refreshed(CreateRefining& list) {
    if (engine::SceneObject* empty = list.emptyText.Get()) empty->SetShown(list.itensCriadas.empty());
  }
};

template class CraftingList<CreateRefining, RefiningCatalogue>;
