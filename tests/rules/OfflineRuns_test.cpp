// Settling a time away a run of equal steps at a time gives exactly what stepping through
// the production formula gives: the same inventory (slots and free slots included), the
// same player record (single-precision total included) and the same sums, on thousands of
// random records, stocks and absences, with level-ups and resets.
#include "game/production/OfflineRuns.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/storage/Json.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/rules/DefinicoesItens.h"
#include "tests/support/GameFixture.h"

namespace {

using G = DefinicoesGerais;

int64_t WrapAdd(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

// The reference: one production step after another, stopping after the first that makes
// nothing.
offline::Soma Walk(bool refining, const std::string& action, int32_t grade, bool sell, const std::string& tipo,
                   int64_t actions) {
  offline::Soma s;
  for (int64_t i = 0; i < actions; ++i) {
    int64_t made, gold, exp;
    if (refining) {
      const auto r = G::QuantidadeItensRefinados(action, grade, sell, "Equipamento");
      made = r.quantidade, gold = r.gold, exp = r.exp;
    } else {
      const auto r = G::ItensForjadas(action, sell, tipo);
      made = r.quantidade, gold = r.gold, exp = r.exp;
    }
    s.units = WrapAdd(s.units, made);
    s.gold = WrapAdd(s.gold, gold);
    s.exp = WrapAdd(s.exp, exp);
    if (made == 0) break;
  }
  return s;
}

// Every entry of one map in slot order, then the same after three new entries, which
// show where the free slots are.
template <class R>
std::string Dump(SlotMap<R> map) {
  std::string out;
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& [name, r] : map) out += name + "=" + engine::json::ToText(r) + ";";
    out += "|";
    for (const char* probe : {"probe a", "probe b", "probe c"}) map.insert(probe, R{});
  }
  return out;
}

std::string Dump(const NewInventario& inv) {
  return Dump(inv.oresList) + "\n" + Dump(inv.barrasList) + "\n" + Dump(inv.equipamentoList);
}

class OfflineRuns : public GameFixture {
 protected:
  std::mt19937_64 rng{16};

  int64_t Uniform(int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(rng); }
  bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; }
  int64_t LogUniform(double lo, double hi) {
    const double u = std::uniform_real_distribution<double>(0, 1)(rng);
    return static_cast<int64_t>(std::exp(std::log(lo) + u * std::log(hi / lo)));
  }

  static std::string Nome(const std::string& code) {
    if (const auto* a = DefinicoesItens::ores().find(code)) return a->GetNome();
    if (const auto* a = DefinicoesItens::barras().find(code)) return a->GetNome();
    return DefinicoesItens::equipamentos().at(code).GetNome();
  }
  void Give(const std::string& code, int64_t n, int32_t grade = 0) {
    const char kind = code[0];
    const std::string tipo = kind == 'M' ? "Minerio" : kind == 'B' ? "Barra" : "Equipamento";
    inventario().addItem(grade > 0 ? Nome(code) + " +" + std::to_string(grade) : Nome(code), n, code, tipo, grade);
  }
  // A stock for about `steps` steps of the material, sometimes exactly a multiple of it.
  int64_t StockFor(int64_t perStep) {
    if (Chance(0.15)) return perStep * Uniform(1, 2000);
    return LogUniform(1, 3e6);
  }

  // A player somewhere in a long game.
  void RandomPlayer() {
    PlayerStats& p = stats();
    p.resets = Chance(0.4)   ? 0
               : Chance(0.8) ? static_cast<int32_t>(Uniform(1, 6))
                             : static_cast<int32_t>(Uniform(7, 400));
    p.smithingLvl = Chance(0.6) ? static_cast<int32_t>(Uniform(2, 12)) : static_cast<int32_t>(Uniform(13, 3000));
    const float need = G::ExpToLvl(p.smithingLvl);
    p.smithingExp = Chance(0.9) ? Uniform(0, static_cast<int64_t>(need * 1.2f)) : Uniform(-1000, 1000);
    switch (Uniform(0, 3)) {
      case 0:
        p.totalSmithingExp = 0;
        break;
      case 1:
        p.totalSmithingExp = static_cast<float>(LogUniform(1, 1e6));
        break;
      case 2:
        p.totalSmithingExp = static_cast<float>(LogUniform(1.6e7, 1e12));
        break;  // units of 2 and more
      default:
        p.totalSmithingExp = static_cast<float>(Uniform(0, 1 << 20)) + 0.25f;
        break;
    }
    p.destreza = static_cast<int32_t>(Uniform(1, 60));
    p.destrezaExtra = Chance(0.5) ? 0 : static_cast<int32_t>(Uniform(0, 30));
    p.ganancia = static_cast<int32_t>(Uniform(1, 300));
    p.autoSell = Chance(0.4);
    p.gold =
        static_cast<uint64_t>(Uniform(0, INT64_MAX)) * (Chance(0.1) ? 2 : 0) + static_cast<uint64_t>(Uniform(0, 1e9));
    p.totalGold = p.gold + static_cast<uint64_t>(Uniform(0, 1e12));
    p.totalBarrasForjadas = static_cast<uint64_t>(Uniform(0, 1e9));
    p.totalEquipamentosForjados = static_cast<uint64_t>(Uniform(0, 1e9));
    p.totalEquipamentosRefinados = static_cast<uint64_t>(Uniform(0, 1e9));
    p.totalSmithingLvl = static_cast<uint64_t>(Uniform(0, 5000));
  }

  // Other entries around the ones the action uses, some removed again so that new
  // entries land in freed slots.
  void Clutter() {
    for (const auto& [code, item] : DefinicoesItens::ores())
      if (Chance(0.3)) Give(code, Uniform(1, 500));
    for (const auto& [code, item] : DefinicoesItens::barras())
      if (Chance(0.3)) Give(code, Uniform(1, 500));
    for (const auto& [code, item] : DefinicoesItens::equipamentos())
      if (Chance(0.1)) Give(code, Uniform(1, 50), static_cast<int32_t>(Uniform(0, 4)));
    NewInventario& inv = inventario();
    std::vector<std::string> names;
    for (const auto& [n, r] : inv.oresList) names.push_back(n);
    for (const auto& [n, r] : inv.barrasList) names.push_back(n);
    for (const std::string& n : names)
      if (Chance(0.2)) inv.addItem(n, -1000000, "", "none", 0);
  }

  struct Case {
    bool refining;
    std::string action;  // bar or equipment code
    int32_t grade;
    std::string tipo;
    int64_t actions;
  };

  Case RandomCase() {
    RandomPlayer();
    Clutter();
    Case c;
    c.refining = Chance(0.25);
    c.grade = 0;
    const auto& barras = DefinicoesItens::barras();
    const auto& equipamentos = DefinicoesItens::equipamentos();
    if (c.refining) {
      c.action = std::next(equipamentos.begin(), Uniform(0, equipamentos.size() - 1))->first;
      c.grade = static_cast<int32_t>(Uniform(1, 6));
      c.tipo = "Equipamento";
      if (!Chance(0.05)) Give(c.action, StockFor(2), c.grade - 1);
      if (Chance(0.5)) Give(c.action, Uniform(1, 100), c.grade);
    } else {
      const bool bar = Chance(0.6);
      c.tipo = bar ? "Barra" : "Equipamento";
      const AtributosItens* item;
      if (bar) {
        const auto it = std::next(barras.begin(), Uniform(0, barras.size() - 1));
        c.action = it->first, item = &it->second;
      } else {
        const auto it = std::next(equipamentos.begin(), Uniform(0, equipamentos.size() - 1));
        c.action = it->first, item = &it->second;
      }
      for (const auto& [code, q] : item->requisitos)
        if (!Chance(0.05)) Give(code, StockFor(q * Uniform(1, 8)));
      if (Chance(0.5)) Give(c.action, Uniform(1, 100));
    }
    // Now and then a product held below zero or a material filed under the wrong kind,
    // as an edited save may hold: those go step by step, and must still agree.
    if (Chance(0.05)) {
      const std::string nome = Nome(c.action) + (c.grade > 0 ? " +" + std::to_string(c.grade) : "");
      if (Equipamentos* e = inventario().equipamentoList.find(nome)) e->quantidade = -Uniform(1, 1000);
      if (Barras* b = inventario().barrasList.find(nome)) b->quantidade = -Uniform(1, 1000);
    }
    if (!c.refining && Chance(0.05)) {
      const auto& item = c.tipo == "Barra" ? barras.at(c.action) : equipamentos.at(c.action);
      for (const auto& [code, q] : item.requisitos)
        if (code[0] == 'B') inventario().oresList.insert(Nome(code), Ores(Nome(code), "M0", Uniform(0, 40), 1));
    }
    c.actions = Chance(0.05) ? 0 : LogUniform(1, 2e5);
    return c;
  }

  offline::Soma Fast(const Case& c) {
    return c.refining ? offline::Refinar(c.action, c.grade, stats().autoSell, c.actions)
                      : offline::Forjar(c.action, stats().autoSell, c.tipo, c.actions);
  }
  offline::Soma Reference(const Case& c) {
    return Walk(c.refining, c.action, c.grade, stats().autoSell, c.tipo, c.actions);
  }
};

TEST_F(OfflineRuns, RunsMatchTheStepByStepWalk) {
  int levelUps = 0, withResets = 0, stoppedByStock = 0;
  for (int i = 0; i < 3000; ++i) {
    inventario().oresList.clear();
    inventario().barrasList.clear();
    inventario().equipamentoList.clear();
    const Case c = RandomCase();
    const std::string player = engine::json::ToText(stats());
    const NewInventario held = inventario();
    const uint64_t levelsBefore = stats().totalSmithingLvl;

    const offline::Soma want = Reference(c);
    const std::string wantPlayer = engine::json::ToText(stats());
    const std::string wantHeld = Dump(inventario());
    levelUps += stats().totalSmithingLvl != levelsBefore;
    withResets += stats().resets > 0 && stats().totalSmithingLvl != levelsBefore;
    stoppedByStock += want.units > 0 && c.actions > 0;

    ASSERT_TRUE(engine::json::Overwrite(stats(), player));
    PlayerStats::newInventario = std::make_unique<NewInventario>(held);
    const offline::Soma got = Fast(c);
    const std::string where = "case " + std::to_string(i) + ": " + c.action + " grade " + std::to_string(c.grade) +
                              ", " + std::to_string(c.actions) + " actions, player " + player;
    ASSERT_EQ(got.units, want.units) << where;
    ASSERT_EQ(got.gold, want.gold) << where;
    ASSERT_EQ(got.exp, want.exp) << where;
    ASSERT_EQ(engine::json::ToText(stats()), wantPlayer) << where;
    ASSERT_EQ(Dump(inventario()), wantHeld) << where;
  }
  // The random cases reach what they are meant to reach.
  EXPECT_GT(levelUps, 300);
  EXPECT_GT(withResets, 100);
  EXPECT_GT(stoppedByStock, 300);
}

// A billion steps with stock for all of them: the runs end at level-ups only.
TEST_F(OfflineRuns, ABillionStepsSettleWithTheirLevelUps) {
  stats().resets = 3;
  Give("M0", 30'000'000'000);
  const offline::Soma s = offline::Forjar("B0", false, "Barra", 1'000'000'000);
  EXPECT_GT(stats().totalSmithingLvl, 100u);
  EXPECT_EQ(inventario().qtdItem("Bronze Bar"), s.units);
  EXPECT_EQ(inventario().qtdItem("Copper") + 2 * s.units, 30'000'000'000);
  EXPECT_EQ(static_cast<int64_t>(stats().totalBarrasForjadas), s.units);
}

}  // namespace
