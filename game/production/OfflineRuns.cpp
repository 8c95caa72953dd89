// Crafting steps credited for a time away, a run of equal steps at a time. Within a run
// every step consumes, makes, sells and earns the same; a run ends where a material no
// longer covers a whole step, where the smithing level rises (the units per step follow
// the level once there are resets), or before a counter would leave its range. Whatever
// is unusual about a step (a capped last step, a product not yet held, an inventory whose
// names a step would read from one map and take from another) goes through the production
// step itself, so the two can never disagree.

#include "game/production/OfflineRuns.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/production/Rendimento.h"
#include "game/rules/Arithmetic.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/rules/DefinicoesItens.h"
#include "game/rules/RepeatedSum.h"
#include "game/state/NewInventario.h"
#include "game/state/PlayerStats.h"

namespace offline {
namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

int64_t WrapMul(int64_t a, int64_t b) { return arith::Mul64(a, b); }
int64_t WrapAdd(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

void Add(Soma& s, int64_t units, int64_t gold, int64_t exp) {
  s.units = WrapAdd(s.units, units);
  s.gold = WrapAdd(s.gold, gold);
  s.exp = WrapAdd(s.exp, exp);
}

// The smallest experience whose float reaches need, or nothing when no 64-bit value does.
std::optional<int64_t> FirstReaching(float need) {
  const auto reaches = [need](int64_t y) { return static_cast<float>(y) >= need; };
  if (!reaches(kMax)) return std::nullopt;  // also a NaN need
  if (reaches(kMin)) return kMin;
  if (need >= 1 && need < 0x1p62f) {
    // A whole number converts to need or above once it passes the midpoint between need
    // and the float below it; the midpoint itself goes to whichever of the two is even.
    const double below = std::nextafter(need, 0.0f);
    const double mid = (below + static_cast<double>(need)) / 2;  // exact
    const double first = std::floor(mid);
    int64_t y = static_cast<int64_t>(first);
    if (first != mid || (std::bit_cast<uint32_t>(need) & 1) != 0) ++y;
    if (reaches(y) && !reaches(y - 1)) return y;
  }
  int64_t lo = kMin, hi = kMax;  // lo does not reach, hi does
  while (static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo) > 1) {
    const int64_t mid = lo + static_cast<int64_t>((static_cast<uint64_t>(hi) - static_cast<uint64_t>(lo)) / 2);
    (reaches(mid) ? hi : lo) = mid;
  }
  return hi;
}

// How many steps of e experience each can be credited together: none of them but the
// last may raise the level, and the counter may not wrap. 0: the next goes alone.
int64_t ExpRun(const PlayerStats& p, int64_t e) {
  const int64_t x = p.smithingExp;
  const float need = DefinicoesGerais::ExpToLvl(p.smithingLvl);
  if (e == 0) return static_cast<float>(x) >= need ? 1 : kMax;
  if (e < 0) return 0;
  // Steps before the counter would wrap, and steps until it reaches the next level, in
  // unsigned arithmetic: x may be anywhere in its range.
  const uint64_t fits = (static_cast<uint64_t>(kMax) - static_cast<uint64_t>(x)) / static_cast<uint64_t>(e);
  if (fits < 1) return 0;
  const int64_t room = fits > static_cast<uint64_t>(kMax) ? kMax : static_cast<int64_t>(fits);
  const std::optional<int64_t> reach = FirstReaching(need);
  if (!reach) return room;
  if (*reach <= x) return 1;
  const uint64_t gap = static_cast<uint64_t>(*reach) - static_cast<uint64_t>(x);
  if (gap <= static_cast<uint64_t>(e)) return 1;
  const uint64_t steps = (gap - 1) / static_cast<uint64_t>(e) + 1;
  return steps < static_cast<uint64_t>(room) ? static_cast<int64_t>(steps) : room;
}

// Credits the experience of `run` steps of e each: the counter, the lifetime float total
// added to step by step, and the one level the last step may bring.
void CreditExp(PlayerStats& p, int64_t e, int64_t run) {
  p.smithingExp = WrapAdd(p.smithingExp, WrapMul(e, run));
  p.totalSmithingExp = arith::AddRepeated(p.totalSmithingExp, static_cast<float>(e), static_cast<uint64_t>(run));
  p.LevelUp("smithing");
}

struct Material {
  std::string code;
  std::string nome;
  std::string tipo;
  int64_t porUnidade;
};

// The stock a step both reads and takes a material from, or null when those differ or
// it is not there.
const int64_t* Stock(const NewInventario& inv, const Material& m) {
  if (m.tipo == "Minerio") {
    const Ores* o = inv.oresList.find(m.nome);
    return o ? &o->quantidade : nullptr;
  }
  if (inv.oresList.contains(m.nome)) return nullptr;  // read from the ores, taken from the bars
  const Barras* b = inv.barrasList.find(m.nome);
  return b ? &b->quantidade : nullptr;
}

// The held product a run adds to: it must be there and positive, so adding to it never
// moves it between slots.
const int64_t* Product(const NewInventario& inv, const std::string& tipo, const std::string& nome) {
  const int64_t* q = nullptr;
  if (tipo == "Barra") {
    if (const Barras* b = inv.barrasList.find(nome)) q = &b->quantidade;
  } else if (const Equipamentos* e = inv.equipamentoList.find(nome)) {
    q = &e->quantidade;
  }
  return q && *q > 0 ? q : nullptr;
}

}  // namespace

Soma Forjar(const std::string& action, bool sell, const std::string& tipo, int64_t actions) {
  PlayerStats& p = *PlayerStats::stats.Get();
  NewInventario& inv = *PlayerStats::newInventario;
  const AtributosItens* produto = tipo == "Barra"         ? DefinicoesItens::barras().find(action)
                                  : tipo == "Equipamento" ? DefinicoesItens::equipamentos().find(action)
                                                          : nullptr;
  std::vector<Material> materiais;
  std::string nome;
  bool runs = produto != nullptr;
  if (produto) {
    nome = produto->GetNome();
    std::set<std::string> nomes{nome};
    for (const auto& [code, qtd] : produto->requisitos) {
      Material m{code, "", "", qtd};
      if (const AtributosItens* o = DefinicoesItens::ores().find(code)) {
        m.tipo = "Minerio";
        m.nome = o->GetNome();
      } else if (const AtributosItens* b = DefinicoesItens::barras().find(code)) {
        m.tipo = "Barra";
        m.nome = b->GetNome();
      }
      // A material that is neither ore nor bar, needed not at all, or sharing a name with
      // another or with the product: every step on its own.
      if (m.tipo.empty() || m.porUnidade < 1 || !nomes.insert(m.nome).second) runs = false;
      materiais.push_back(std::move(m));
    }
  }

  Soma soma;
  while (actions > 0) {
    int64_t run = 0;
    int64_t a = 0, e = 0, g = 0;
    if (runs) {
      a = rendimento::Forjadas(p, produto->level);
      run = actions;
      for (const Material& m : materiais) {
        const int64_t* held = Stock(inv, m);
        if (!held || a > kMax / m.porUnidade) {
          run = 0;
          break;
        }
        run = std::min(run, *held > 0 ? *held / (a * m.porUnidade) : 0);
      }
      if (run > 0 && !sell) {
        const int64_t* q = Product(inv, tipo, nome);
        run = q ? std::min(run, (kMax - *q) / a) : 0;
      }
      if (run > 0) {
        e = arith::Mul64(a, produto->exp);
        run = std::min(run, ExpRun(p, e));
      }
    }
    if (run <= 0) {
      const auto r = DefinicoesGerais::ItensForjadas(action, sell, tipo);
      Add(soma, r.quantidade, r.gold, r.exp);
      --actions;
      if (r.quantidade == 0) break;
      continue;
    }

    for (const Material& m : materiais) inv.addItem(m.nome, -(run * a * m.porUnidade), m.code, m.tipo, 0);
    if (sell) {
      g = arith::Mul64(a, DefinicoesGerais::QuantidadeDeGold(produto->gold));
      p.SetGold(static_cast<uint64_t>(WrapMul(g, run)));
    } else {
      inv.addItem(nome, run * a, action, tipo, 0);
    }
    CreditExp(p, e, run);
    const uint64_t total = static_cast<uint64_t>(static_cast<int64_t>(arith::Wrap32(a))) * static_cast<uint64_t>(run);
    if (tipo == "Barra")
      p.totalBarrasForjadas += total;
    else
      p.totalEquipamentosForjados += total;
    Add(soma, run * a, WrapMul(g, run), WrapMul(e, run));
    actions -= run;
  }
  return soma;
}

Soma Refinar(const std::string& code, int32_t melhoria, bool sell, int64_t actions) {
  PlayerStats& p = *PlayerStats::stats.Get();
  NewInventario& inv = *PlayerStats::newInventario;
  const AtributosItens* peca = DefinicoesItens::equipamentos().find(code);
  std::string fonte, alvo;
  int32_t need = 0;
  if (peca) {
    // In 64 bits: the grade comes from a stored text and may be any 32-bit value.
    const int64_t before = int64_t{melhoria} - 1;
    fonte = before <= 0 ? peca->GetNome() : peca->GetNome() + " +" + std::to_string(before);
    alvo = peca->GetNome() + " +" + std::to_string(melhoria);
    need = rendimento::NecessarioRefinar(peca->level, melhoria);
  }
  const bool runs = peca && need != 0 && fonte != alvo;

  Soma soma;
  while (actions > 0) {
    int64_t run = 0;
    int32_t a = 0, e = 0, g = 0;
    if (runs) {
      a = rendimento::Refinadas(p, need);
      const Equipamentos* src = inv.equipamentoList.find(fonte);
      const int64_t cost = 2 * static_cast<int64_t>(a);
      run = src && src->quantidade > 0 ? std::min(actions, src->quantidade / cost) : 0;
      if (run > 0 && !sell) {
        const Equipamentos* dst = inv.equipamentoList.find(alvo);
        run = dst && dst->quantidade > 0 ? std::min(run, (kMax - dst->quantidade) / a) : 0;
      }
      if (run > 0) {
        e = arith::Mul32(arith::Mul32(a, melhoria), peca->exp);
        run = std::min(run, ExpRun(p, e));
      }
    }
    if (run <= 0) {
      const auto r = DefinicoesGerais::QuantidadeItensRefinados(code, melhoria, sell, "Equipamento");
      Add(soma, r.quantidade, r.gold, r.exp);
      --actions;
      if (r.quantidade == 0) break;
      continue;
    }

    p.totalEquipamentosRefinados += static_cast<uint64_t>(static_cast<int64_t>(a)) * static_cast<uint64_t>(run);
    inv.addItem(fonte, -(2 * static_cast<int64_t>(a) * run), code, "Equipamento", 0);
    if (sell) {
      g = arith::Mul32(a, DefinicoesGerais::QuantidadeDeGold(arith::Mul32(peca->gold, melhoria)));
      p.SetGold(static_cast<uint64_t>(WrapMul(g, run)));
    } else {
      inv.addItem(alvo, static_cast<int64_t>(a) * run, code, "Equipamento", melhoria);
    }
    CreditExp(p, e, run);
    Add(soma, static_cast<int64_t>(a) * run, WrapMul(g, run), WrapMul(e, run));
    actions -= run;
  }
  return soma;
}

}  // namespace offline
