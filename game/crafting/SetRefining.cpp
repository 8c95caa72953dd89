/*
 * Runs one row of the refining list, where two pieces of one grade make one of the next. Refresh
 * shows the running mark, the resulting level and the pieces held; CallRefining, bound to the
 * button, fills the description panel, starts the action through the Player and refreshes all
 * sibling rows. The row's setters must have given it its code, names and grade first, since both
 * methods read them. The Player overload at the end unpacks a row into code and grade.
 */
#include "game/crafting/SetRefining.h"

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/crafting/Descricao.h"
#include "game/crafting/Linha.h"
#include "game/l10n/LabelIndex.h"
#include "game/l10n/UiTranslator.h"
#include "game/rules/Arithmetic.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/rules/DefinicoesItens.h"
#include "game/session/Player.h"
#include "game/state/PlayerStats.h"

namespace {
// A refinement takes two pieces of the grade below.
constexpr int64_t kPiecesPerUnit = 2;

// Counts as 0 when there is no inventory or no entry of that name, so callers need no check of
// their own.
int64_t held(const std::string& nome) {
  const NewInventario* inv = PlayerStats::newInventario.get();
  const Equipamentos* e = inv ? inv->equipamentoList.find(nome) : nullptr;
  return e ? e->quantidade : 0;
}

// The fallback text serves while no translator exists.
std::string label(int32_t index, const char* fallback) {
  const UiTranslator* t = UiTranslator::translator.Get();
  return t ? t->GetMessage(index) : std::string(fallback);
}
}  // namespace

void SetRefining::OnCreate() {
  if (auto* b = Object().GetComponent<engine::Button>()) b->OnRelease([this] { CallRefining(); });
}

void SetRefining::Refresh() {
  const Player* p = Player::instance.Get();
  // Code and grade must both match, because rows for the same piece at different grades share
  // itemCode.
  linha::SetRunning(Object(), p && p->refining && p->iCode == itemCode && p->iMelhoria == melhoria);
  if (const AtributosItens* piece = DefinicoesItens::equipamentos().find(itemCode))
    linha::SetLevel(Object(), arith::Add32(piece->GetLevel(), melhoria));  // the refined piece's level
  // With one piece held the line ends in "1/2" and looks short; from two on it looks ready.
  const int64_t n = held(nomeDoItem);
  linha::SetStatus(Object(), nomeDoItem + " " + std::to_string(n) + "/" + std::to_string(kPiecesPerUnit),
                   n >= kPiecesPerUnit);
}

void SetRefining::CallRefining() {
  const AtributosItens* piece = DefinicoesItens::equipamentos().find(itemCode);
  if (!piece || !refiningDescricao) return;
  engine::World& world = GetWorld();

  if (engine::SceneObject* panel = descricao::Replace(world, *refiningDescricao, "RefinarDescriptionMainPanel")) {
    const NewInventario* inv = PlayerStats::newInventario.get();
    const Equipamentos* owned = inv ? inv->equipamentoList.find(nomeDoItem) : nullptr;
    // The owned piece's level; if it left the inventory since the list was checked, the
    // level it had (catalogue level plus its grade).
    const int32_t level = owned ? owned->level : arith::Add32(arith::Add32(piece->GetLevel(), melhoria), -1);
    // Each grade adds 2 to the base time before TempoDeAcao is applied: a base of 10 at grade 3
    // passes 16.
    const float time = DefinicoesGerais::TempoDeAcao(piece->GetTempoFabricacao() + 2.0f * static_cast<float>(melhoria));
    const int64_t have = held(nomeDoItem);
    std::string missing;
    // Stays empty when two or more are held, so the panel then gets no shortage text. A shortage
    // is reported here but does not keep the start below from being requested.
    if (have < kPiecesPerUnit)
      missing = label(LabelIndex::MaterialsShort, "Not enough:") + " " + nomeDoItem + " " + std::to_string(have) + "/" +
                std::to_string(kPiecesPerUnit);
    // The level shown is one above the owned piece's, while experience and gold grow with the
    // grade. For a piece of catalogue level 5 refined to grade 2 and no longer owned, level is 5 +
    // 2 - 1 = 6 and the panel shows 7, as the row does; 30 experience becomes 60.
    descricao::Fill(
        *panel, descricao::kRefinar,
        {.name = nomeDoItemNovo,
         .level = std::to_string(arith::Add32(level, 1)),
         .exp = std::to_string(arith::Mul32(piece->GetExp(), melhoria)),
         .gold = std::to_string(DefinicoesGerais::QuantidadeDeGold(arith::Mul32(melhoria, piece->GetGold()))),
         .time = descricao::Tempo(time) + "s",
         .req = nomeDoItem + "\r\n" + nomeDoItem,
         .missing = missing});
  }

  // Here the row's name is stored, not itemCode; the session gets code and grade from the row
  // itself.
  PlayerStats::stats->oQueEstavaMinerando = Object().Name();
  if (Player* p = Player::instance.Get()) p->RefiningEquipamento(Object());
  // The list marks the row whose action runs now.
  if (engine::SceneObject* list = Object().Parent())
    for (SetRefining* row : list->GetComponentsInTree<SetRefining>()) row->Refresh();
}

// The session's start from a refining row, beside the rows it reads.
void Player::RefiningEquipamento(engine::SceneObject& obj) {
  // An object without a SetRefining component starts nothing.
  if (const SetRefining* row = obj.GetComponent<SetRefining>())
    RefiningEquipamento(row->GetItemCode(), row->GetMelhoria());
}
