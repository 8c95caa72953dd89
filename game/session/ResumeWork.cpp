/*
 * Decides whether a stored crafting action can run again, and starts it if so. The action's text
 * is matched first against bars, then equipment, then refined names, and the first match picks
 * both the materials check and the start callback. Nothing is taken from the inventory here: the
 * code only reads the amounts held.
 */
#include "game/session/ResumeWork.h"

#include "game/rules/DefinicoesGerais.h"
#include "game/rules/DefinicoesItens.h"
#include "game/state/NewInventario.h"
#include "game/state/PlayerStats.h"

namespace {

// Each requirement is looked up among the ores first, then the bars. A code found in neither fails
// the check, and a product without requirements passes.
bool enough(const AtributosItens& product) {
  const NewInventario& inv = *PlayerStats::newInventario;
  for (const auto& [code, perUnit] : product.requisitos) {
    const AtributosItens* item = DefinicoesItens::ores().find(code);
    if (!item) item = DefinicoesItens::barras().find(code);
    if (!item || inv.qtdItem(item->GetNome()) < perUnit) return false;
  }
  return true;
}

// A refined piece "Name +N" names its base piece and the grade it is refined to.
bool refiningTarget(const std::string& action, std::string& code, int32_t& grade) {
  if (action.size() < 2) return false;
  auto [base, m] = DefinicoesGerais::SplitIten(action);
  // A plain name carries no grade of 1 or more, so it is no refine; grade is written only on
  // success.
  if (m < 1) return false;
  code = DefinicoesItens::GetEquipCode(base);
  if (!DefinicoesItens::equipamentos().find(code)) return false;
  grade = m;
  return true;
}

std::string pieceName(const std::string& code, int32_t grade) {
  const std::string base = DefinicoesItens::equipamentos().at(code).GetNome();
  return grade == 0 ? base : base + " +" + std::to_string(grade);
}

}  // namespace

bool HasMaterialsForOne(const std::string& action) {
  if (const AtributosItens* bar = DefinicoesItens::barras().find(action)) return enough(*bar);
  if (const AtributosItens* piece = DefinicoesItens::equipamentos().find(action)) return enough(*piece);
  std::string code;
  int32_t grade = 0;
  if (!refiningTarget(action, code, grade)) return false;
  // Refining needs two pieces one grade lower: "X +3" asks for two "X +2", while "X +1" asks for
  // two plain "X", since pieceName leaves grade 0 unwritten.
  return PlayerStats::newInventario->qtdItem(pieceName(code, grade - 1)) >= 2;
}

ResumeResult ResumeWork(const WorkStarts& starts, const std::string& action) {
  if (action.empty()) return ResumeResult::Nothing;
  PlayerStats& stats = *PlayerStats::stats.Get();
  const bool bar = DefinicoesItens::barras().find(action) != nullptr;
  const bool piece = !bar && DefinicoesItens::equipamentos().find(action) != nullptr;
  std::string code;
  int32_t grade = 0;
  // For a refine, this call also fills the code and grade that startRefine receives below.
  if (!bar && !piece && !refiningTarget(action, code, grade)) return ResumeResult::Unknown;
  if (!HasMaterialsForOne(action)) return ResumeResult::NoMaterials;
  // Set only after the materials check, so an Unknown or NoMaterials result leaves the stored
  // action as it was.
  stats.oQueEstavaMinerando = action;
  if (bar) {
    if (starts.startBar) starts.startBar();
  } else if (piece) {
    if (starts.startPiece) starts.startPiece();
  } else if (starts.startRefine) {
    starts.startRefine(code, grade);
  }
  return ResumeResult::Resumed;
}
