// The deposits' time away: what each record pays, what it keeps, the totals per ore.

#include "game/mining/CalculateOffline.h"
#include "tests/support/GameFixture.h"

namespace {

// Difficulty and XP modifier stay at 1. SetOGEA takes the per-second rates in the order ore, gold,
// experience, then the selling choice.
IndividualActionStats Rec(std::string nome, std::string key, int64_t qtd, int64_t ops, int64_t gps, int64_t eps,
                          bool autosell) {
  IndividualActionStats r("u" + nome, std::move(key), std::move(nome), qtd, 1, 1);
  r.SetOGEA(ops, gps, eps, autosell);
  return r;
}

}  // namespace

class Offline : public GameFixture {};

TEST_F(Offline, WorkedExamples) {
  struct Case {
    const char* what;
    // Each point of offlineTime lets 300 s count, so 7200 s away settle as 300 with one point and
    // as 600 with two.
    int32_t efficiency, offlineTime, away;
    // Scaled rates do not fall below 1 a second: 50 x 0.01 = 0.5 counts as 1, so 300 s pay 300 and
    // 1000 - 301 = 699 stay. A record of 9 ore at 10 a second cannot fill one second and goes
    // unpaid.
    int64_t qtd, ops;
    // A left of -1 stands for a record that must be gone from the list.
    int64_t paid, left;
    int32_t seconds;
  };
  // Efficiency 11 against copper's level 1 is f = 0.1: ops 100 mines 10 a second away.
  const Case cases[] = {
      {"T = 300: emptied and removed", 11, 1, 7200, 1000, 100, 1000, -1, 300},
      {"T = 50: keeps 1000 - 51 x 10", 11, 1, 50, 1000, 100, 500, 490, 50},
      {"f = 0.01: ops 50 mines 1 a second", 1, 1, 7200, 1000, 50, 300, 699, 300},
      {"offlineTime 2: up to 600 s", 11, 2, 7200, 10000, 100, 6000, 3990, 600},
      {"less than a second's ore pays nothing", 11, 1, 300, 9, 100, 0, -1, 300},
      {"under a second away settles nothing", 11, 1, 0, 1000, 100, 0, 1000, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    stats().offlineEfficiency = c.efficiency;
    stats().offlineTime = c.offlineTime;
    // The paid amount is compared with the whole inventory count, so every case needs an empty
    // inventory.
    PlayerStats::newInventario = std::make_unique<NewInventario>();
    std::vector<IndividualActionStats> records{Rec("Copper", "M0", c.qtd, c.ops, 5, 20, false)};
    const OfflineSettlement s = CalculateOffline(records, stats(), c.away);
    EXPECT_EQ(s.seconds, c.seconds);
    EXPECT_EQ(inventario().qtdItem("Copper"), c.paid);
    if (c.left < 0)
      EXPECT_TRUE(records.empty());
    else
      EXPECT_EQ(records.at(0).quantidade, c.left);
  }
}

TEST_F(Offline, SellingDepositsPayGoldAndDepositsOfOneOreShareTheirTotals) {
  stats().offlineEfficiency = 11;  // f = 0.1 on copper
  std::vector<IndividualActionStats> records{
      Rec("Copper", "M0", 1000, 100, 50, 30, false), Rec("Copper", "M0", 1000, 100, 50, 30, true),
      Rec("Iron", "M1", 1000, 100, 50, 30, false), IndividualActionStats("never", "M0", "Copper", 100, 1, 1)};
  // Iron is level 30: f = 0.01 there.
  const OfflineSettlement s = CalculateOffline(records, stats(), 100);
  ASSERT_EQ(s.porOre.size(), 2u);
  EXPECT_EQ(s.porOre[0].first, "Copper");
  // Kept: 100 s x 10; sold: 100 s x 5 gold; never placed: 1 ore and 1 exp a second.
  EXPECT_EQ(s.porOre[0].second.ore, 1000 + 100);
  EXPECT_EQ(s.porOre[0].second.gold, 500);
  EXPECT_EQ(s.porOre[0].second.exp, 300 + 300 + 100);
  EXPECT_EQ(s.porOre[1].first, "Iron");
  EXPECT_EQ(s.porOre[1].second.ore, 100);
  // 30 x 0.01 = 0.3 experience a second is raised to 1, which makes 100 over the 100 s.
  EXPECT_EQ(s.porOre[1].second.exp, 100);
  EXPECT_EQ(s.total.ore, 1200);
  EXPECT_EQ(s.total.gold, 500);
  EXPECT_EQ(s.total.exp, 800);
  // The two copper records that keep their ore bring 1000 + 100; the seller's 1000 became gold and
  // must not appear here.
  EXPECT_EQ(inventario().qtdItem("Copper"), 1100);
  EXPECT_EQ(stats().gold, 500u);
  EXPECT_EQ(stats().totalMineriosMinerados, 1000u + 1000u + 100u + 100u);  // sold ore counts as mined
  EXPECT_EQ(stats().totalMiningExp, 800);
}

TEST_F(Offline, AtMostFiftyEmptiedRecordsGoInOneSettlement) {
  std::vector<IndividualActionStats> records;
  // 59 of the 60 are empty and the first fifty of them go. Old indices 50 to 59 remain, so the
  // full record moves from 55 to 5. Zero seconds away still clears empty records.
  for (int i = 0; i < 60; ++i) records.push_back(Rec("Copper", "M0", i == 55 ? 5000 : 0, 1, 1, 1, false));
  CalculateOffline(records, stats(), 0);
  ASSERT_EQ(records.size(), 10u);
  EXPECT_EQ(records[5].quantidade, 5000);  // the others kept their order around it
}

TEST_F(Offline, NothingCountedWhenNoRecordPays) {
  std::vector<IndividualActionStats> none;
  EXPECT_FALSE(CalculateOffline(none, stats(), 500).Counts());
  std::vector<IndividualActionStats> unknown{Rec("Mystery", "M99", 1000, 10, 10, 10, false)};
  EXPECT_FALSE(CalculateOffline(unknown, stats(), 500).Counts());
  // A record whose ore is unknown pays nothing and must lose nothing either.
  EXPECT_EQ(unknown.at(0).quantidade, 1000);
}
