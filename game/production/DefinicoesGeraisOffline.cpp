// What the crafting action that was running when the player left made while away.

#include <cmath>
#include <string>

#include "game/production/OfflineRuns.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/rules/DefinicoesItens.h"
#include "game/rules/TextTables.h"
#include "game/state/PlayerStats.h"

namespace {

std::string number(int64_t n) { return DefinicoesGerais::FromatNumberToString(static_cast<uint64_t>(n)); }

enum class Kind { Smithing, Forging, Refining };

}  // namespace

bool DefinicoesGerais::LoadOfflineActivity() {
  PlayerStats::stats->TempoTotalOffline();
  ultimaAtividadeOffline = AtividadeOffline();
  return true;
}

std::string DefinicoesGerais::AtividadeOffline() {
  PlayerStats& stats = *PlayerStats::stats.Get();
  const std::string action = stats.oQueEstavaMinerando;
  stats.oQueEstavaMinerando = "";
  if (action.empty()) return texts::Message(10);

  const float away = static_cast<float>(stats.TempoTotalOffline());

  Kind kind;
  float actionTime;
  int64_t levelTerm;  // 64 bits: a stored grade may be any 32-bit value
  std::string name;
  std::string heading;
  std::string code;
  int32_t grade = 0;
  const auto& barras = DefinicoesItens::barras();
  const auto& equipamentos = DefinicoesItens::equipamentos();
  if (barras.contains(action)) {
    const AtributosItens& bar = barras.at(action);
    kind = Kind::Smithing;
    actionTime = TempoDeAcao(bar.GetTempoFabricacao());
    levelTerm = bar.GetLevel();
    name = bar.GetNome();
    heading = texts::Message(4);
  } else if (equipamentos.contains(action)) {
    const AtributosItens& piece = equipamentos.at(action);
    kind = Kind::Forging;
    actionTime = TempoDeAcao(piece.GetTempoFabricacao());
    levelTerm = piece.GetLevel();
    name = piece.GetNome();
    heading = texts::Message(4);
  } else if (action.size() >= 2 && action.find('+') != std::string::npos) {
    const auto split = SplitIten(action);
    grade = split.second;
    code = DefinicoesItens::GetEquipCode(split.first);
    // Grade 0, or one that cannot be read, names no refinement: nothing to continue.
    if (grade < 1 || !equipamentos.contains(code)) return "false";
    const AtributosItens& piece = equipamentos.at(code);
    kind = Kind::Refining;
    actionTime = TempoDeAcao(static_cast<float>(2 * int64_t{grade}) + piece.GetTempoFabricacao());
    levelTerm = int64_t{grade} + piece.GetLevel();
    name = piece.GetNome() + " +" + std::to_string(grade);
    heading = texts::Message(6);
  } else {
    return "false";
  }

  float efficiency =
      static_cast<float>(stats.GetStatus("offlineEfficiency")) / 100.0f - static_cast<float>(levelTerm) / 100.0f;
  if (efficiency < 0.01f) efficiency = 0.01f;
  if (efficiency > 1.0f) efficiency = 1.0f;

  float time = away;
  // In 64 bits: a large attribute must not wrap the cap round to a negative time.
  const int64_t cap = int64_t{stats.GetStatus("offlineTime")} * multiplicadorTempoOffline;
  if (time > static_cast<float>(cap)) time = static_cast<float>(cap);

  // Halves go to the even neighbour (the default rounding mode).
  const float rounded = std::nearbyint(efficiency * (time / actionTime));
  const int64_t actions = rounded >= 1e15f ? int64_t{1'000'000'000'000'000} : static_cast<int64_t>(rounded);

  // Settled a run of equal steps at a time, exactly as stepping through them would.
  const bool sell = stats.autoSell;
  const offline::Soma soma =
      kind == Kind::Refining ? offline::Refinar(code, grade, sell, actions)
                             : offline::Forjar(action, sell, kind == Kind::Smithing ? "Barra" : "Equipamento", actions);
  const int64_t units = soma.units, gold = soma.gold, exp = soma.exp;

  if (units >= 1)
    return texts::Message(8) + heading + number(units) + " " + name + texts::Message(9) + number(gold) +
           "  Exp: " + number(exp);
  if (gold == 0) return texts::Message(8) + heading + number(units) + " " + name + "  Exp: " + number(exp);
  return texts::Message(kind == Kind::Refining ? 7 : 5) + name;
}
