// Production: what one mining, smithing, forging or refining step yields, and the
// inventory and player changes it makes.

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/production/Rendimento.h"
#include "game/rules/Arithmetic.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/rules/DefinicoesItens.h"
#include "game/state/NewInventario.h"
#include "game/state/PlayerStats.h"

namespace {

PlayerStats& player() {
  PlayerStats* stats = PlayerStats::stats.Get();
  if (!stats) throw std::logic_error("a production formula ran without a player record");
  return *stats;
}

NewInventario& inventario() { return *PlayerStats::newInventario; }

// The greed bonus on base, with its wrap-around when the sum leaves the 32-bit range.
int32_t comGanancia(int32_t base) {
  const int32_t g = player().GetStatus("ganancia");
  // The bonus is rounded up before it is added: with a quotient of 0.05, a base of 30 earns 1.5,
  // taken as 2, which makes 32.
  const float x = std::ceil((static_cast<float>(g) / DefinicoesGerais::porcentagemGold) * static_cast<float>(base));
  return arith::Wrap32(static_cast<int64_t>(base) + arith::TruncToInt32(x));
}

struct Material {
  std::string code;
  std::string nome;
  std::string tipo;  // "Minerio", "Barra", or "" for a code that is neither
  int32_t porUnidade;
};

// The record a material is held in, by name: ores first, then bars.
int64_t held(const NewInventario& inv, const std::string& nome, bool& found) {
  // A name present in both lists is answered from the ores, so the bar stock behind it is not
  // seen.
  if (const Ores* o = inv.oresList.find(nome)) {
    found = true;
    return o->quantidade;
  }
  if (const Barras* b = inv.barrasList.find(nome)) {
    found = true;
    return b->quantidade;
  }
  found = false;
  return 0;
}

}  // namespace

int32_t DefinicoesGerais::QuantidadeDeGold(const std::string& whatsMining) {
  const int32_t r = comGanancia(DefinicoesItens::ores().at(whatsMining).gold);
  // A sum past the 32-bit range can wrap below zero; the fixed large price stands in for it.
  return r < 0 ? 2147000000 : r;
}

int32_t DefinicoesGerais::QuantidadeDeGold(int32_t gold) { return comGanancia(gold); }

float DefinicoesGerais::TempoDeAcao(float tempoAcao) {
  const PlayerStats& p = player();
  const float d = static_cast<float>(p.GetStatus("destreza"));
  // Each point of dexterity takes off a fixed time. The half second limit also keeps the result
  // above zero, which AtividadeOffline relies on when it divides the time away by it.
  const float t = (p.baseSpeedOfAction + tempoAcao) - baseReducaoDestreza * d;
  return t < 0.5f ? 0.5f : t;
}

Producao<int64_t> DefinicoesGerais::QuantidadeDeOres(const std::string& whatsMining, bool /*autoSell*/,
                                                     bool norAddnorSell, float dificuldade, float modificadorXP) {
  PlayerStats& p = player();
  const AtributosItens& ore = DefinicoesItens::ores().at(whatsMining);
  const int32_t lvl = ore.level;
  // Halving would turn level 1 into 0, so it counts as 5, the same as level 10; level 25 gives 12.
  // The value both scales the strength needed and is taken off the player's strength.
  const int32_t l = lvl == 1 ? 5 : lvl / 2;

  forcaNecessariaMinerar = multiplicadorForcaNecessaria * static_cast<float>(l) * dificuldade;
  // An ore of level 0 would need no strength at all; this limit keeps the division below away from
  // zero.
  if (forcaNecessariaMinerar < 0.1f) forcaNecessariaMinerar = 0.1f;

  // No resets count as one, since a factor of 0 would wipe out the strength. Strength 30 on a
  // level 20 ore with mining level 4 and 2 resets gives (30 - 10 + 4) * 2 = 48.
  const int32_t r = p.resets == 0 ? 1 : p.resets;
  int32_t v = arith::Mul32(arith::Add32(arith::Add32(p.GetStatus("forca"), -l), p.miningLvl), r);
  // Too weak for the ore still mines, as if the strength were 20.
  if (v <= 0) v = 20;

  // Fractions are dropped, so 48 against a need of 10 yields 4 ores. This and the needed strength
  // outlive the call, and a call that only asks for the numbers overwrites them too.
  quantidadeExtraMinerar = arith::TruncToInt64(static_cast<float>(v) / forcaNecessariaMinerar);
  if (quantidadeExtraMinerar <= 0) quantidadeExtraMinerar = 1;
  const int64_t q = quantidadeExtraMinerar;

  const int64_t gold = arith::Mul64(q, QuantidadeDeGold(whatsMining));
  const int64_t e = arith::TruncToInt64(static_cast<float>(ore.exp) * modificadorXP);
  const int64_t qe = arith::Mul64(q, e);
  // One twentieth of the product, but at least 1: 19 gives 1 and 45 gives 2.
  const int64_t experiencia = qe >= 20 ? qe / 20 : 1;

  // With norAddnorSell set, the player's totals and experience stay untouched. In both cases ore
  // and gold are only returned, and storing or paying them is up to the caller.
  if (!norAddnorSell) {
    p.SetTotalMineriosMinerados(q);
    p.IncreseExp(experiencia, "mining");
  }
  return {q, gold, experiencia};
}

Producao<int64_t> DefinicoesGerais::ItensForjadas(const std::string& currentAction, bool autoSell,
                                                  const std::string& tipo) {
  const AtributosItens* produto = nullptr;
  if (tipo == "Barra")
    produto = &DefinicoesItens::barras().at(currentAction);
  else if (tipo == "Equipamento")
    produto = &DefinicoesItens::equipamentos().at(currentAction);
  else
    return {};

  PlayerStats& p = player();
  NewInventario& inv = inventario();
  const auto& ores = DefinicoesItens::ores();
  const auto& barras = DefinicoesItens::barras();

  // Names and types are resolved once here, then used by three passes: check, cap and take.
  std::vector<Material> materiais;
  for (const auto& [code, qtd] : produto->requisitos) {
    Material m{code, "", "", qtd};
    if (const AtributosItens* o = ores.find(code)) {
      m.tipo = "Minerio";
      m.nome = o->GetNome();
    } else if (const AtributosItens* b = barras.find(code)) {
      m.tipo = "Barra";
      m.nome = b->GetNome();
    }
    materiais.push_back(std::move(m));
  }

  // Every material must be there for at least one unit, or nothing changes.
  for (const Material& m : materiais) {
    bool found;
    // The order matters: held sets found before it is tested. The test rejects a missing material
    // even when the amount needed is 0.
    if (held(inv, m.nome, found) < m.porUnidade || !found) return {};
  }

  int64_t a = rendimento::Forjadas(p, produto->level);

  // The stock caps the units, material by material.
  for (const Material& m : materiais) {
    if (m.tipo.empty()) continue;
    bool found;
    const int64_t tem = held(inv, m.nome, found);
    // With 17 in stock, 5 per unit and 4 units planned, 20 would be needed, so the units drop to
    // 3. Later materials are measured against the lowered count.
    if (tem < arith::Mul64(a, m.porUnidade))
      a = arith::TruncToInt64(std::floor(static_cast<float>(tem / m.porUnidade)));
  }

  // Taking waits until every cap is applied; taking inside the loop above would use up too much of
  // the earlier materials.
  for (const Material& m : materiais) inv.addItem(m.nome, -arith::Mul64(a, m.porUnidade), m.code, m.tipo, 0);

  int64_t gold = 0;
  if (autoSell) {
    gold = arith::Mul64(a, QuantidadeDeGold(produto->gold));
    // SetGold is handed what this step earned, not the player's new total.
    p.SetGold(static_cast<uint64_t>(gold));
  } else {
    inv.addItem(produto->GetNome(), a, currentAction, tipo, 0);
  }

  const int64_t experiencia = arith::Mul64(a, produto->exp);
  p.IncreseExp(experiencia, "smithing");

  // Forjar in the offline runs applies the same 32-bit wrap to its totals, so the two must change
  // together.
  if (tipo == "Barra")
    p.SetTotalBarrasForjadas(arith::Wrap32(a));
  else
    p.SetTotalEquipForjados(arith::Wrap32(a));
  return {a, gold, experiencia};
}

Producao<int32_t> DefinicoesGerais::QuantidadeItensRefinados(const std::string& iCode, int32_t iMelhoria, bool autoSell,
                                                             const std::string& tipo) {
  const AtributosItens& peca = DefinicoesItens::equipamentos().at(iCode);
  PlayerStats& p = player();
  NewInventario& inv = inventario();
  // Refining goes up from grade 1; a lower target would make "+0" pieces of plain ones.
  if (iMelhoria < 1) return {};

  // Two pieces of the grade below make one of the target. Grade 1 is made from pieces under the
  // plain name, grade 3 from those named with " +2".
  const int32_t fonteGrau = iMelhoria - 1;
  const std::string fonte = fonteGrau <= 0 ? peca.GetNome() : peca.GetNome() + " +" + std::to_string(fonteGrau);
  const Equipamentos* origem = inv.equipamentoList.find(fonte);
  if (!origem) return {};

  const int32_t need = rendimento::NecessarioRefinar(peca.level, iMelhoria);
  // Only a grade at or below minus the item's level gets here (never from the game);
  // it would divide by zero.
  if (need == 0) return {};
  int32_t a = rendimento::Refinadas(p, need);
  int64_t custo = 2 * static_cast<int64_t>(a);

  const int64_t tem = origem->quantidade;
  if (tem < custo) {
    if (tem < 2) return {};
    // With 7 pieces and 5 refinements planned, 10 would be needed; 7 / 2 gives 3, which uses 6 and
    // leaves one piece.
    a = arith::TruncToInt32(std::floor(static_cast<float>(tem / 2)));
    custo = 2 * static_cast<int64_t>(a);
  }

  // Counted only after the last early return, so a refused step leaves the total and the stock
  // unchanged.
  p.SetTotalEquipRefinados(a);
  inv.addItem(fonte, -custo, iCode, tipo, 0);

  int32_t gold = 0;
  if (autoSell) {
    // The grade multiplies the price before the greed bonus: a piece worth 100 at grade 3 gets its
    // bonus on 300, and the result is then multiplied by the units.
    gold = arith::Mul32(a, QuantidadeDeGold(arith::Mul32(peca.gold, iMelhoria)));
    p.SetGold(static_cast<uint64_t>(static_cast<int64_t>(gold)));
  } else {
    // The name built here is the one the next grade looks up as its source.
    inv.addItem(peca.GetNome() + " +" + std::to_string(iMelhoria), a, iCode, tipo, iMelhoria);
  }

  // Experience grows with the grade, sold or kept: 3 units at grade 2 with 10 each give 60.
  // Refinar multiplies in the same 32-bit order, so both must stay alike.
  const int32_t experiencia = arith::Mul32(arith::Mul32(a, iMelhoria), peca.exp);
  p.IncreseExp(experiencia, "smithing");
  return {a, gold, experiencia};
}
