// The player record: start values, experience and levels, resets, attributes and gold.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/storage/Json.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/rules/DefinicoesItens.h"
#include "tests/support/GameFixture.h"
#include "tests/support/StoredMembers.h"

namespace {

// Checks the rules of the player's record by setting its public fields, calling a method and
// comparing the fields afterwards. TEST_F builds the fixture anew for each test, and stats() and
// inventario() reach the record and its bag. The record in use and its inventory are also held by
// the statics PlayerStats::stats and PlayerStats::newInventario, so the order in which objects
// join the world matters. Where the rows of a table change the record, they share it, and each row
// first writes the fields its checks depend on.
class PlayerRecord : public GameFixture {};

TEST_F(PlayerRecord, StartsWithTheStartValues) {
  const PlayerStats& s = stats();
  EXPECT_EQ(s.miningLvl, 2);
  EXPECT_EQ(s.smithingLvl, 2);
  EXPECT_EQ(s.miningExp, 0);
  EXPECT_EQ(s.smithingExp, 0);
  EXPECT_EQ(s.gold, 0u);
  EXPECT_EQ(s.totalGold, 0u);
  // Compared as one vector, so a failure prints the seven values side by side. Their sum, 10 + 5 +
  // 10 + 1 + 1 + 1 + 1, is the 29 that GetPontos must give.
  const std::vector<int32_t> attributes = {s.forca,      s.destreza,    s.ganancia,         s.sorte,
                                           s.descoberta, s.offlineTime, s.offlineEfficiency};
  EXPECT_EQ(attributes, (std::vector<int32_t>{10, 5, 10, 1, 1, 1, 1}));
  EXPECT_EQ(s.GetPontos(), 29);
  EXPECT_EQ(s.quantidadeDeActionSlots, 1);
  EXPECT_EQ(s.quantidadeIlhasMax, 2);
  EXPECT_EQ(s.resets, 0);
  EXPECT_EQ(s.pontosGastar, 0);
  EXPECT_EQ(s.baseSpeedOfAction, 5.0f);
  EXPECT_EQ(s.language, "en");
  EXPECT_EQ(s.pickaxeEquipada, "");
  EXPECT_EQ(s.lastUpdate, "");
  EXPECT_EQ(s.GetThisUpdate(), "20");
  EXPECT_EQ(s.oQueEstavaMinerando, "");
  EXPECT_FALSE(s.corvane);
  EXPECT_EQ(s.GetWhengotOffline(), fixture::Utc(GameWorld::kStart));
  EXPECT_EQ(s.whenGotOfflineString, "2026-03-01T12:00:00Z");
  EXPECT_TRUE(engine::log::Contains("Chamando construtor"));
  EXPECT_TRUE(inventario().oresList.empty());
}

TEST_F(PlayerRecord, TheFirstRecordWinsAndALaterOneIsNotUsed) {
  PlayerStats* first = &stats();
  first->gold = 77;
  // The ore marks this inventory as used: the one made for the third record must be empty, which
  // would prove nothing had this one been empty too.
  inventario().addItem(DefinicoesItens::ores().at("M0").GetNome(), 3, "M0", "Minerio", 0);
  NewInventario* inventory = PlayerStats::newInventario.get();

  auto other = engine::SceneObject::Create("Player2");
  PlayerStats& second = other->AddComponent<PlayerStats>();
  // Written before the object joins the world, so a start-up that put back the start values would
  // show as a gold other than 5.
  second.gold = 5;
  game.world.AddObject(other);
  EXPECT_EQ(PlayerStats::stats.Get(), first);
  EXPECT_EQ(PlayerStats::newInventario.get(), inventory);
  EXPECT_EQ(first->gold, 77u);
  EXPECT_EQ(second.gold, 5u);  // SetStats did not run on it

  // Once the record in use is gone, the next one to arrive takes over with a new inventory.
  game.world.Destroy(*game.playerObject);
  EXPECT_EQ(PlayerStats::stats.Get(), first);  // still there until the end of the frame
  // Destroy only marks the object, and the step ends the frame and removes it. From here on
  // `first` dangles and must not be read.
  game.world.Step(0.02);
  EXPECT_EQ(PlayerStats::stats.Get(), nullptr);
  auto third = engine::SceneObject::Create("Player3");
  PlayerStats& fresh = third->AddComponent<PlayerStats>();
  game.world.AddObject(third);
  EXPECT_EQ(PlayerStats::stats.Get(), &fresh);
  EXPECT_TRUE(PlayerStats::newInventario->oresList.empty());
}

// Reaching a level compares against the exact need, but the whole part of it is what gets taken
// off. Level 1 needs 109.02836: 109 is too little, while 110 leaves 110 - 109 = 1. Level 2 needs
// 500, so 3000 leaves 2500. That rest stays above the need of level 3, and the next gain, even one
// of 0, raises the level again.
TEST_F(PlayerRecord, EachGainRaisesAtMostOneLevel) {
  const struct {
    const char* skill;
    int32_t level;
    int64_t exp, gain;
    int32_t wantLevel;
    int64_t wantExp;
  } rows[] = {
      {"mining", 2, 499, 1, 3, 0},
      {"mining", 2, 0, 3000, 3, 2500},  // 2500 is past level 3's need too, but one level per gain
      {"mining", 3, 2500, 0, 4, 2500 - 1218},
      {"mining", 1, 0, 109, 1, 109},  // 109 < 109.02836
      {"mining", 1, 0, 110, 2, 1},    // the need is truncated before it is taken off
      {"smithing", 2, 0, 3000, 3, 2500},
      {"smithing", 2, 499, 1, 3, 0},
      {"other", 2, 0, 3000, 2, 0},
  };
  for (const auto& r : rows) {
    PlayerStats& s = stats();
    // Both skills start alike, so a gain credited to the wrong one shows up in the checks below.
    s.miningLvl = s.smithingLvl = r.level;
    s.miningExp = s.smithingExp = r.exp;
    s.totalMiningLvl = s.totalSmithingLvl = 0;
    s.totalMiningExp = 0;
    s.totalSmithingExp = 0;
    // The result is true for an unknown skill as well, so it does not tell whether anything was
    // credited.
    EXPECT_TRUE(s.IncreseExp(r.gain, r.skill));
    const bool mining = std::string(r.skill) == "mining";
    const bool smithing = std::string(r.skill) == "smithing";
    EXPECT_EQ(mining ? s.miningLvl : s.smithingLvl, r.wantLevel) << r.skill << " " << r.exp << "+" << r.gain;
    EXPECT_EQ(mining ? s.miningExp : s.smithingExp, mining || smithing ? r.wantExp : r.exp)
        << r.skill << " " << r.exp << "+" << r.gain;
    // The lifetime level counts levels gained, not the level reached: going from 2 to 3 adds 1.
    EXPECT_EQ(mining ? s.totalMiningLvl : s.totalSmithingLvl, static_cast<uint64_t>(r.wantLevel - r.level));
    // The lifetime experience takes the gain in full, without the need of the level taken off: a
    // gain of 3000 counts 3000 though only 2500 stays in miningExp.
    EXPECT_EQ(s.totalMiningExp, mining ? r.gain : 0);
    // This total is a float, unlike the one for mining. The gains in the table are small whole
    // numbers, which a float holds exactly, so plain equality works.
    EXPECT_EQ(s.totalSmithingExp, smithing ? static_cast<float>(r.gain) : 0.0f);
    if (!mining) {
      EXPECT_EQ(s.miningLvl, r.level);
    }
  }
}

// The caps grow with R, the count after the reset: gold is cut to 10000 times R, the points to
// spend become 10 times R and the island limit R + 2. With R = 4, 50000 gold becomes 40000, while
// with R = 6 the cap of 60000 leaves it alone.
TEST_F(PlayerRecord, AResetKeepsSmithingAndTotalsAndCapsSlotsAndGold) {
  PlayerStats& s = stats();
  s.quantidadeDeActionSlots = 5;
  s.gold = 1000000;
  s.totalGold = 3000000;
  s.miningLvl = 40;
  s.miningExp = 123;
  s.smithingLvl = 17;
  s.smithingExp = 45;
  s.forca = 50;
  s.sorte = 20;
  s.pontosGastar = 3;
  s.totalBarrasForjadas = 9;
  s.ResetPlayer();
  EXPECT_EQ(s.resets, 1);
  EXPECT_EQ(s.quantidadeDeActionSlots, 1);
  EXPECT_EQ(s.gold, 10000u);
  EXPECT_EQ(s.pontosGastar, 10);  // replaced, not added to
  EXPECT_EQ(s.quantidadeIlhasMax, 3);
  EXPECT_EQ(s.miningLvl, 2);
  EXPECT_EQ(s.miningExp, 0);
  // Only the smithing level survives a reset; its experience starts again from 0.
  EXPECT_EQ(s.smithingLvl, 17);
  EXPECT_EQ(s.smithingExp, 0);
  // The raised forca and sorte are back at 10 and 1, since the sum is again that of the start
  // values.
  EXPECT_EQ(s.GetPontos(), 29);
  EXPECT_EQ(s.totalGold, 3000000u);
  EXPECT_EQ(s.totalBarrasForjadas, 9u);

  const struct {
    int32_t resetsBefore, slots;
    uint64_t gold;
    int32_t wantSlots;
    uint64_t wantGold;
  } rows[] = {
      {3, 1, 5, 1, 5},          // the fourth reset: min(1, 2)
      {3, 3, 50000, 2, 40000},  // R = 4 keeps up to 2
      {5, 5, 50000, 3, 50000},  // R = 6 keeps up to 3
      {0, 2, 10000, 1, 10000},
  };
  for (const auto& r : rows) {
    // ResetPlayer raises the count itself, so the row sets the count before it: 3 here makes this
    // the fourth reset.
    s.resets = r.resetsBefore;
    s.quantidadeDeActionSlots = r.slots;
    s.gold = r.gold;
    s.ResetPlayer();
    EXPECT_EQ(s.quantidadeDeActionSlots, r.wantSlots) << "reset " << r.resetsBefore + 1;
    EXPECT_EQ(s.gold, r.wantGold) << "reset " << r.resetsBefore + 1;
    EXPECT_EQ(s.pontosGastar, 10 * (r.resetsBefore + 1));
    EXPECT_EQ(s.quantidadeIlhasMax, r.resetsBefore + 3);
  }
}

TEST_F(PlayerRecord, EffectiveValuesGainOnePercentPerResetRoundedHalfToEven) {
  PlayerStats& s = stats();
  // The bonus is the base times the resets, divided by 100. For 50 with 5 resets it is 2.5, which
  // goes to the even 2 and gives 52; rounding halves up would give 53. Nothing caps it at the
  // base: 250 resets turn 10 into 35.
  const struct {
    int32_t resets, base, want;
  } rows[] = {
      {0, 50, 50},  {1, 50, 50},  // 0.5 goes to the even 0
      {3, 50, 52},                // 1.5 goes to 2
      {7, 50, 54},                // 3.5 goes to 4
      {5, 50, 52},                // 2.5 goes to 2
      {100, 7, 14}, {250, 10, 35},
  };
  for (const auto& r : rows) {
    s.resets = r.resets;
    s.ganancia = r.base;
    EXPECT_EQ(s.GetStatus("ganancia"), r.want) << r.resets << " resets, base " << r.base;
    EXPECT_EQ(s.GetStatusBase("ganancia"), r.base);
  }
  // The loop leaves 250 resets behind. Without this line their bonus would mix with the extras
  // tested next.
  s.resets = 0;
  s.forca = 10;
  s.destreza = 5;
  // Extras count in GetStatus but not in GetStatusBase: forca reads 13 in the one and stays 10 in
  // the other.
  s.SetForcaExtra(3);
  s.SetDestrezaExtra(4);
  EXPECT_EQ(s.GetStatus("forca"), 13);
  EXPECT_EQ(s.GetStatus("destreza"), 9);
  EXPECT_EQ(s.GetStatusBase("forca"), 10);
  EXPECT_EQ(s.GetStatus("sorte"), 1);
  s.resets = 7;
  // Compared with a tolerance, because 0.07 has no exact binary form and depends on how it was
  // computed.
  EXPECT_FLOAT_EQ(s.GetResetsInfluencia(), 0.07f);
}

TEST_F(PlayerRecord, AKeyNamesTheFirstAttributeItContains) {
  PlayerStats& s = stats();
  // Seven different values, so the number returned tells which attribute a key was matched to.
  s.forca = 11, s.destreza = 12, s.ganancia = 13, s.sorte = 14, s.descoberta = 15, s.offlineTime = 16,
  s.offlineEfficiency = 17;
  // A key matches when it contains an attribute's name anywhere, with case respected:
  // "btnDestrezaX10" holds no "destreza" and gives 0, as does a key that matches nothing.
  const struct {
    const char* key;
    int32_t want;
  } rows[] = {
      {"forca", 11},
      {"destreza", 12},
      {"ganancia", 13},
      {"sorte", 14},
      {"descoberta", 15},
      {"offlineTime", 16},
      {"offlineEfficiency", 17},
      {"forcaText", 11},
      {"btnDestrezaX10", 0},
      {"destrezaforca", 11},  // "forca" is tried first
      {"AddofflineTimeX10", 16},
      {"Forca", 0},
      {"", 0},
      {"luck", 0},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(s.GetStatusBase(r.key), r.want) << r.key;
    // Equal to the base here because the record has no resets and no extras were set; with either,
    // the two calls may differ.
    EXPECT_EQ(s.GetStatus(r.key), r.want) << r.key;
  }
  s.AddAtributo("btnganancia");
  // A key without an attribute's name must change nothing, which the sum below proves: only
  // ganancia went up, from 13 to 14.
  s.AddAtributo("nothing");
  EXPECT_EQ(s.ganancia, 14);
  EXPECT_EQ(s.GetPontos(), 11 + 12 + 14 + 14 + 15 + 16 + 17);
}

TEST_F(PlayerRecord, GoldAndLifetimeTotals) {
  PlayerStats& s = stats();
  s.SetGold(0);
  EXPECT_EQ(s.totalGold, 0u);
  s.SetGold(250);
  // Spending lowers the gold held but not the lifetime total, which stays at 250.
  s.RemoveGold(100);
  EXPECT_EQ(s.GetGold(), 150u);
  EXPECT_EQ(s.GetTotalGold(), 250u);
  // Despite the name, the call adds to the total. The -1 becomes the largest 64-bit value, so 5
  // plus it wraps round to 4.
  s.SetTotalBarrasForjadas(5);
  s.SetTotalBarrasForjadas(-1);  // sign-extended
  s.SetTotalEquipForjados(2);
  s.SetTotalEquipRefinados(3);
  // Too large for 32 bits, so a total narrowed on the way would come back as 0.
  s.SetTotalMineriosMinerados(int64_t{1} << 40);
  EXPECT_EQ(s.GetTotalBarrasForjadas(), 4u);
  EXPECT_EQ(s.GetTotalEquipForjados(), 2u);
  EXPECT_EQ(s.GetTotalEquipRefinados(), 3u);
  EXPECT_EQ(s.GetTotalMineriosMinerados(), uint64_t{1} << 40);
}

TEST_F(PlayerRecord, TheOtherResetsSetTheirFieldsAndNothingElse) {
  PlayerStats& s = stats();
  // Moves the fields off their start values, so that a field put back can be told from one left
  // alone. It runs again before each of the three resets, as the one before has changed the
  // record.
  auto dirty = [&] {
    s.resets = 2;
    s.gold = 9;
    s.totalGold = 90;
    s.miningLvl = s.smithingLvl = 30;
    s.miningExp = s.smithingExp = 8;
    s.forca = s.destreza = s.ganancia = s.sorte = 40;
    s.descoberta = s.offlineTime = s.offlineEfficiency = 40;
    s.pontosGastar = 6;
    s.quantidadeIlhasMax = 9;
    s.tempoOnline = 33;
  };
  dirty();
  s.SetStatsDefault();
  EXPECT_EQ(s.smithingLvl, 30);  // kept while resets > 0
  EXPECT_EQ(s.miningLvl, 2);
  EXPECT_EQ(s.GetPontos(), 29);
  EXPECT_EQ(s.gold, 9u);
  EXPECT_EQ(s.resets, 2);

  dirty();
  s.DeleteStats();
  EXPECT_EQ(s.resets, 0);
  EXPECT_EQ(s.gold, 0u);
  EXPECT_EQ(s.totalGold, 0u);
  // Unlike SetStatsDefault, this takes the smithing level back to 2 although two resets were on
  // record.
  EXPECT_EQ(s.smithingLvl, 2);
  EXPECT_EQ(s.pontosGastar, 0);
  EXPECT_EQ(s.quantidadeIlhasMax, 2);
  EXPECT_EQ(s.GetPontos(), 29);
  // The time online is not part of what DeleteStats clears.
  EXPECT_EQ(s.tempoOnline, 33);

  // Entries must exist beforehand, or an empty store after DeleteAll would prove nothing.
  game.world.Store().SetString("jsonStats", "{}");
  game.world.Store().SetInt("excluirPrefs", 1);
  dirty();
  s.DeleteAll();
  EXPECT_TRUE(game.world.Store().Entries().empty());
  EXPECT_EQ(s.gold, 0u);
  EXPECT_EQ(s.resets, 0);
}

TEST_F(PlayerRecord, StoresItsFortyOneMembersInDeclarationOrder) {
  const auto parsed = engine::json::Parse(engine::json::ToText(stats()));
  ASSERT_TRUE(parsed && parsed->is_object());
  std::vector<std::string> members;
  for (const auto& [name, value] : parsed->items()) members.push_back(name);

  // Vector equality takes names, count and order together, so a member added, renamed or moved
  // fails here until the expected list follows.
  EXPECT_EQ(members, fixture::kPlayerStatsMembers);
}

TEST_F(PlayerRecord, ExtremeValuesComeBackAsTheyWere) {
  PlayerStats& s = stats();
  // Above what a double holds exactly, so a reader going through floating point would change it.
  s.gold = UINT64_MAX;
  s.miningExp = -1;
  s.totalSmithingExp = 0.1f;
  s.oQueEstavaMinerando = "Bronze Dagger +2";
  s.language = "pt_br";
  const std::string text = engine::json::ToText(s);

  auto other = engine::SceneObject::Create("Copy");
  // The copy's object never joins the world: it is only a target to read into, and the record in
  // use stays the fixture's.
  PlayerStats& copy = other->AddComponent<PlayerStats>();
  ASSERT_TRUE(engine::json::Overwrite(copy, text));
  EXPECT_EQ(copy.gold, UINT64_MAX);
  EXPECT_EQ(copy.miningExp, -1);
  EXPECT_EQ(copy.totalSmithingExp, 0.1f);
  EXPECT_EQ(copy.oQueEstavaMinerando, "Bronze Dagger +2");
  EXPECT_EQ(copy.language, "pt_br");
  // Writing the copy again covers the stored members not checked by name above.
  EXPECT_EQ(engine::json::ToText(copy), text);
}

TEST_F(PlayerRecord, TimeAwayIsCountedFromWhenTheGameWasLeft) {
  PlayerStats& s = stats();
  s.SetWhenGotOffline(fixture::Utc("2026-03-01T11:00:00Z"));
  EXPECT_EQ(s.whenGotOfflineString, "2026-03-01T11:00:00Z");
  // The fixture's clock stands at 12:00:00, so leaving at 11:00:00 makes one hour, 3600 seconds.
  // The result is returned and also kept in tempoTotalOffline.
  EXPECT_EQ(s.TempoTotalOffline(), 3600);
  EXPECT_EQ(s.tempoTotalOffline, 3600);
  // Thirty seconds after the fixture's present moment, which would make -30 seconds away. The time
  // is held at 0 and clockWentBack records why.
  s.SetWhenGotOffline(fixture::Utc("2026-03-01T12:00:30Z"));  // a clock set back
  EXPECT_EQ(s.TempoTotalOffline(), 0) << "a leaving moment in the future credits nothing";
  EXPECT_TRUE(s.clockWentBack);
}

TEST_F(PlayerRecord, SmallAccessors) {
  PlayerStats& s = stats();
  s.addActionPanels();
  EXPECT_EQ(s.getActionPanels(), 2);
  s.SetAction("B3");
  EXPECT_EQ(s.GetAction(), "B3");
  s.upouDeLvl = true;
  EXPECT_TRUE(s.UpouLvl());
  // Takes no value: it clears the flag, and setting it is done on the field.
  s.SetUpouLvl();
  EXPECT_FALSE(s.UpouLvl());
  s.AddReset(4);
  EXPECT_EQ(s.GetResets(), 4);
  // The calls add up, 30 + 12 = 42; the second does not replace the first.
  s.AddTempoOnline(30);
  s.AddTempoOnline(12);
  EXPECT_EQ(s.GetTempoOnline(), 42);
  EXPECT_EQ(s.BaseActionTime(), 5.0f);
  EXPECT_EQ(s.GetIlhasMax(), 2);
}

}  // namespace
