// The stored shape of the deposit list under "actionStats".

#include "game/mining/ActionStats.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/Json.h"
#include "tests/support/GameFixture.h"

// Checks how the deposit list is written to and read from the store under one key. Save turns each
// record into JSON text and puts it, as an escaped string, into an outer array; Load undoes both
// levels and appends to what the list already holds. The tests set or compare the raw stored text,
// so member names and their order are part of the format they hold fixed. The last test stays with
// a single record and its rates.
class StoredDeposits : public GameFixture {
 protected:
  engine::PrefStore& store() { return game.world.Store(); }
};

TEST_F(StoredDeposits, ARecordIsOneEscapedStringWithItsElevenMembersInOrder) {
  IndividualActionStats r("013420.0735914.3", "M0", "Copper", 42, 14.3f, 0.0735f);
  r.instanciado = true;
  // The arguments are stored in this order as ops, gps, eps and autosell. With autosell on, the
  // gold rate of 6 can also be read back.
  r.SetOGEA(1, 6, 1, true);
  ActionStats list;
  list.actionsDisponiveis = {r};
  list.Save();
  EXPECT_EQ(store().GetString("actionStats"),
            R"({"jsonList":["{\"uniqueCode\":\"013420.0735914.3\",\"oreKey\":\"M0\",\"nome\":\"Copper\",)"
            R"(\"quantidade\":42,\"dificuldade\":14.3,\"modificadorXP\":0.0735,\"instanciado\":true,)"
            R"(\"ops\":1,\"gps\":6,\"eps\":1,\"autosell\":true}"]})");
}

TEST_F(StoredDeposits, AnEmptyListIsAnEmptyArray) {
  ActionStats().Save();
  EXPECT_EQ(store().GetString("actionStats"), R"({"jsonList":[]})");
}

TEST_F(StoredDeposits, StoredRecordsComeBackInOrderAfterThoseHeld) {
  // The first record holds the edge cases: the largest int64, which a double could not carry
  // exactly, a negative rate, and an unknown member, "later", that must not stop the load. The
  // second has only its code and ore key.
  store().SetString(
      "actionStats",
      R"({"jsonList":["{\"uniqueCode\":\"b\",\"oreKey\":\"M1\",\"nome\":\"Iron\",\"quantidade\":9223372036854775807,)"
      R"(\"dificuldade\":0.1,\"modificadorXP\":2.5,\"instanciado\":true,\"ops\":3,\"gps\":0,\"eps\":-1,)"
      R"(\"autosell\":false,\"later\":1}","{\"uniqueCode\":\"c\",\"oreKey\":\"M0\"}"]})");
  ActionStats list;
  // One record is already held, so the two loaded ones land at indexes 1 and 2.
  list.actionsDisponiveis.emplace_back("a", "M0", "Copper", 1, 1, 1);
  list.Load();
  ASSERT_EQ(list.GetQtdActionDisponiveis(), 3u);
  const IndividualActionStats& b = list.actionsDisponiveis[1];
  EXPECT_EQ(b.uniqueCode, "b");
  EXPECT_EQ(b.nome, "Iron");
  EXPECT_EQ(b.quantidade, INT64_MAX);
  EXPECT_EQ(b.dificuldade, 0.1f);
  EXPECT_EQ(b.modificadorXP, 2.5f);
  EXPECT_TRUE(b.instanciado);
  EXPECT_EQ(b.GetOGEA(), (Producao<int64_t>{3, 0, -1}));
  // Members an older build did not write keep a plain deposit's values.
  const IndividualActionStats& c = list.actionsDisponiveis[2];
  EXPECT_EQ((std::tuple{c.quantidade, c.dificuldade, c.modificadorXP, c.instanciado}),
            (std::tuple{0, 1.0f, 1.0f, false}));
  // Written back, the list reads the same.
  list.Save();
  ActionStats again;
  again.Load();
  ASSERT_EQ(again.GetQtdActionDisponiveis(), 3u);
  // Comparing the whole text covers each stored member at once. The index is 1 again because the
  // saved list included the record held at first.
  EXPECT_EQ(engine::json::ToText(again.actionsDisponiveis[1]), engine::json::ToText(b));
}

// A save logs how much it wrote, not the list: with many deposits the whole text at every
// save pushed every other line out of the log's tail.
TEST_F(StoredDeposits, ASaveLogsTheSizeOfTheListNotItsText) {
  ActionStats list;
  list.actionsDisponiveis = {IndividualActionStats("code-one", "M0", "Copper", 42, 1, 1),
                             IndividualActionStats("code-two", "M1", "Iron", 7, 1, 1)};
  engine::log::ClearLines();
  list.Save();
  const std::string stored = store().GetString("actionStats");
  // Makes the next check mean something: the code is in the stored text, so its absence from the
  // log is not due to a save that wrote nothing.
  ASSERT_NE(stored.find("code-two"), std::string::npos);
  EXPECT_FALSE(engine::log::Contains("code-one"));
  EXPECT_TRUE(engine::log::Contains("2 records, " + std::to_string(stored.size()) + " bytes"));
}

TEST_F(StoredDeposits, AnUnreadableListIsKeptAsideAndLoadsNothing) {
  store().SetString("actionStats", "{not json");
  engine::log::ClearLines();
  ActionStats list;
  // Text that is not JSON does not throw here: the list stays empty and the log names the key.
  list.Load();
  EXPECT_EQ(list.GetQtdActionDisponiveis(), 0u);
  EXPECT_TRUE(engine::log::Contains("actionStats"));
}

TEST_F(StoredDeposits, TheGoldRateReadsZeroUnlessTheDepositSells) {
  IndividualActionStats r("a", "M0", "Copper", 5, 1, 1);
  EXPECT_EQ(r.GetOGEA(), (Producao<int64_t>{0, 0, 0}));
  // The gold rate of 9 is given but reads 0 while autosell is off; the other two rates are
  // unaffected.
  r.SetOGEA(4, 9, 2, false);
  EXPECT_EQ(r.GetOGEA(), (Producao<int64_t>{4, 0, 2}));
  r.SetOGEA(4, 9, 2, true);
  EXPECT_EQ(r.GetOGEA(), (Producao<int64_t>{4, 9, 2}));
  // Taking 7 from 5 stops at 0 and does not leave -2.
  r.RemoveQtd(7);
  EXPECT_EQ(r.GetQtd(), 0);
}
