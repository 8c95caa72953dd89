/*
 * Pays out what the deposits earned while the player was away. The time is capped first, then
 * settle takes each record of a known ore: it scales the record's last rates, credits the stats or
 * the inventory, shrinks the record and adds to the totals kept under its ore name. Those totals
 * are then summed into out.total, and emptied records are erased last, once the loop over them has
 * ended.
 */
#include "game/mining/CalculateOffline.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/platform/Log.h"
#include "game/mining/ActionStats.h"
#include "game/rules/Arithmetic.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/rules/DefinicoesItens.h"
#include "game/state/NewInventario.h"
#include "game/state/PlayerStats.h"

namespace {

constexpr size_t kMaxRemovals = 50;

OfflineTotals& totalsOf(OfflineSettlement& s, const std::string& nome) {
  for (auto& [name, totals] : s.porOre)
    if (name == nome) return totals;
  return s.porOre.emplace_back(nome, OfflineTotals{}).second;
}

int32_t floorTo32(float v) { return arith::TruncToInt32(std::floor(v)); }

void settle(IndividualActionStats& r, int32_t level, PlayerStats& stats, int32_t efficiency, int32_t T,
            OfflineSettlement& out) {
  // The share of the full rate that is paid, held between 0.01 and 1: efficiency 60 against level
  // 10 gives 0.5.
  float f = static_cast<float>(efficiency - level) / 100.0f;
  if (f > 1) f = 1;
  if (f < 0.01f) f = 0.01f;

  const Producao<int64_t> oge = r.GetOGEA();
  int64_t opsOff = arith::TruncToInt64(f * static_cast<float>(oge.quantidade));
  // At least 1, which also keeps the division by opsOff below from being by zero.
  if (opsOff < 1) opsOff = 1;
  int32_t gpsOff = floorTo32(f * static_cast<float>(oge.gold));
  if (gpsOff < 1) gpsOff = 1;
  int32_t epsOff = floorTo32(f * static_cast<float>(oge.exp));
  if (epsOff < 1) epsOff = 1;

  // A damaged record with a negative quantity pays nothing rather than taking ore away.
  const int64_t n = std::max<int64_t>(0, std::min<int64_t>(T, r.quantidade / opsOff));
  // With 100 in the record, opsOff 3 and T 20, n is 20 and 60 ore is paid; with T 50 the stock
  // limits n to 33.
  const int64_t ore = arith::Mul64(n, opsOff);
  const int64_t gold = arith::Mul64(n, gpsOff);
  const int64_t exp = arith::Mul64(n, epsOff);
  // Tests the unscaled rate, because gpsOff is at least 1 even for a deposit that does not sell.
  const bool sells = oge.gold != 0;
  if (sells)
    stats.SetGold(static_cast<uint64_t>(gold));
  else if (ore > 0)
    PlayerStats::newInventario->addItem(r.nome, ore, r.oreKey, "Minerio", 0);
  stats.SetTotalMineriosMinerados(ore);
  stats.IncreseExp(exp, "mining");

  // One second's ore more than was paid leaves the record.
  const int64_t left = r.quantidade - arith::Mul64(n + 1, opsOff);
  // From 100, 20 seconds at 3 take 63 and leave 37. Where the stock was the limit, the extra
  // second brings the record to 0, so it can be erased.
  r.quantidade = left < 0 ? 0 : left;

  OfflineTotals& t = totalsOf(out, r.nome);
  if (sells)
    t.gold += gold;
  else
    t.ore += ore;
  t.exp += exp;
}

}  // namespace

OfflineSettlement CalculateOffline(std::vector<IndividualActionStats>& records, PlayerStats& stats,
                                   int32_t tempoOffline) {
  OfflineSettlement out;
  int32_t T = tempoOffline;
  const int32_t cap = arith::Mul32(stats.GetStatus("offlineTime"), DefinicoesGerais::multiplicadorTempoOffline);
  if (T > cap) T = cap;
  out.seconds = T;
  engine::log::Debug("Tempo offline: " + std::to_string(T));

  if (T >= 1) {
    const int32_t efficiency = stats.GetStatus("offlineEfficiency");
    for (IndividualActionStats& r : records)
      if (const AtributosItens* ore = DefinicoesItens::ores().find(r.oreKey))
        settle(r, ore->GetLevel(), stats, efficiency, T, out);
  }

  for (const auto& [nome, t] : out.porOre) {
    engine::log::Debug(nome + " ore: " + std::to_string(t.ore) + " gold: " + std::to_string(t.gold) +
                       " exp: " + std::to_string(t.exp));
    if (!t.Counts()) continue;
    out.total.ore += t.ore;
    out.total.gold += t.gold;
    out.total.exp += t.exp;
  }

  // Emptied records past the limit stay in the list, as do those of unknown ores.
  size_t removed = 0;
  std::erase_if(records, [&](const IndividualActionStats& r) {
    if (removed >= kMaxRemovals || r.quantidade > 0 || !ActionStats::KnownOre(r)) return false;
    ++removed;
    return true;
  });
  return out;
}
