// What a start does with stored texts that only a tampered or damaged store holds: it never
// crashes on them, and whatever it cannot take as it stands goes aside whole first.

#include <sqlite3.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/storage/SqliteStore.h"
#include "game/mining/ManageActionBoxes.h"
#include "game/session/Backups.h"
#include "game/state/KeepAside.h"
#include "game/state/SaveText.h"
#include "tests/session/SessionFixture.h"
#include "tests/storage/TempFolder.h"

namespace {

struct KeptTexts {
  KeptTexts() {
    SetKeepAsideSink([this](std::string_view key, std::string_view text) { kept.emplace_back(key, text); });
  }
  ~KeptTexts() { SetKeepAsideSink({}); }
  std::vector<std::pair<std::string, std::string>> kept;
};

std::string Deep(int levels) { return std::string(levels, '[') + std::string(levels, ']'); }

const std::string kDeposit =
    R"({\"uniqueCode\":\"a1\",\"oreKey\":\"M0\",\"nome\":\"Copper\",\"quantidade\":50,\"dificuldade\":1.5,)"
    R"(\"modificadorXP\":0.2,\"instanciado\":false,\"ops\":1,\"gps\":1,\"eps\":1,\"autosell\":false})";

}  // namespace

class NothingLost : public SessionFixture {
 protected:
  // Starts on a store holding exactly key = text, and plays past the start's backup.
  void StartOn(const std::string& key, const std::string& text) {
    sink.kept.clear();
    engine::log::ClearLines();
    ReloadScene();
    store().DeleteAll();
    store().SetString(key, text);
    PressStart();
    for (int i = 0; i < 4; ++i) world.Step(0.25);
  }
  bool KeptWhole(const std::string& key, const std::string& text) const {
    for (const auto& [k, t] : sink.kept)
      if (k == key && t == text) return true;
    return false;
  }
  KeptTexts sink;
};

// The backup taken at start read the record again without the depth bound.
TEST_F(NothingLost, ARecordNestedDeepBeforeAMemberStartsTakesItsBackupAndExports) {
  const std::string record = R"({"zzz":)" + Deep(100000) + R"(,"gold":0})";
  StartOn("jsonStats", record);
  ASSERT_TRUE(player().gameStarted);
  EXPECT_TRUE(KeptWhole("jsonStats", record));
  ASSERT_EQ(Backups::List(world).size(), 1u) << "the start's generation of the stored game";
  EXPECT_EQ(Backups::List(world).front().gold, 0u);
  EXPECT_FALSE(SaveText::Export(store()).empty());
}

// Every text the deposit list cannot take as it stands: before, all but one were read in
// part and the rest lost at the next save, while the log said "kept as it was".
TEST_F(NothingLost, ADepositListReadInPartIsKeptWhole) {
  const std::string one = R"({"jsonList":[")" + kDeposit + R"("]})";
  const std::string badCount = R"({"jsonList":["{\"uniqueCode\":\"a1\",\"quantidade\":\"x\"}"]})";
  const std::string twice = R"({"jsonList":["{\"uniqueCode\":\"a1\",\"quantidade\":5,\"quantidade\":7}"]})";
  for (const std::string& text :
       {std::string(R"({"jsonList":{}})"), std::string("[{}]"), std::string("[1]"), std::string(R"({"jsonLista":[]})"),
        badCount, std::string(R"({"jsonList":["[1]"]})"), twice, one.substr(0, one.size() - 3)}) {
    SCOPED_TRACE(text);
    StartOn("actionStats", text);
    EXPECT_TRUE(KeptWhole("actionStats", text));
  }
  StartOn("actionStats", one);
  EXPECT_TRUE(sink.kept.empty()) << "a whole list keeps nothing aside";
}

TEST_F(NothingLost, AnIntegerUnderTheDepositListIsKept) {
  sink.kept.clear();
  ReloadScene();
  store().DeleteAll();
  store().SetInt("actionStats", 42);
  PressStart();
  world.Step(0.25);
  ASSERT_EQ(sink.kept.size(), 1u);
  EXPECT_EQ(sink.kept[0], (std::pair<std::string, std::string>{"actionStats", "42"}));
}

// The library keeps the last of two members of one name and says nothing.
TEST_F(NothingLost, ARepeatedMemberIsADroppedValue) {
  const std::string record = R"({"gold":120,"miningLvl":3,"gold":5})";
  StartOn("jsonStats", record);
  EXPECT_TRUE(KeptWhole("jsonStats", record));
  EXPECT_TRUE(engine::log::Contains("repeated member \"gold\""));
  const std::string ores =
      R"({"jsonList":["{\"nome\":\"Copper\",\"key\":\"M0\",\"quantidade\":5,\"quantidade\":9,\"level\":1}"]})";
  StartOn("ores", ores);
  EXPECT_TRUE(KeptWhole("ores", ores));
  const std::string list = R"({"jsonList":[],"jsonList":[]})";
  StartOn("barras", list);
  EXPECT_TRUE(KeptWhole("barras", list));
}

// Values of a kind the store never writes, put there by another program.
class OtherKinds : public NothingLost {
 protected:
  void SetUp() override {
    NothingLost::SetUp();
    world.SetStore(engine::OpenSqliteStore(tmp / "prefs.sqlite"));
    ASSERT_EQ(sqlite3_open((tmp / "prefs.sqlite").c_str(), &db), SQLITE_OK);
  }
  void TearDown() override { sqlite3_close(db); }
  void Put(const std::string& key, const std::string& sqlValue) {
    const std::string sql = "INSERT OR REPLACE INTO prefs(key, value) VALUES('" + key + "', " + sqlValue + ")";
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  }
  std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out = "X'";
    for (unsigned char c : bytes) out += {digits[c >> 4], digits[c & 15]};
    return out + "'";
  }
  TempFolder tmp;
  sqlite3* db = nullptr;
};

TEST_F(OtherKinds, ABlobHoldingAReadableTextIsReadAndAnythingElseKept) {
  const std::string bars = R"({"jsonList":["{\"nome\":\"Bronze Bar\",\"key\":\"B0\",\"quantidade\":12,\"level\":1}"]})";
  ReloadScene();
  Put("barras", Hex(bars));
  Put("jsonStats", "1.5");
  Put("ores", Hex(std::string("\xff\x00\x01", 3)));
  sink.kept.clear();
  PressStart();
  world.Step(0.25);
  EXPECT_EQ(inventario().qtdItem("Bronze Bar"), 12) << "the bars of a BLOB are restored";
  EXPECT_TRUE(KeptWhole("jsonStats", "1.5"));
  EXPECT_TRUE(KeptWhole("ores", std::string("\xff\x00\x01", 3)));
  EXPECT_TRUE(engine::log::Contains("holds a BLOB"));
  EXPECT_TRUE(engine::log::Contains("holds a REAL"));
  // What was read is saved back as a text.
  world.Send(engine::AppEvent::Pause);
  EXPECT_EQ(store().GetString("barras"), bars);
}

// Played into year 10000, the moment of leaving stays one the next start can read.
TEST_F(NothingLost, AGamePlayedIntoYearTenThousandStoresAMomentItReadsBack) {
  world.GetClocks().SetUtc(*engine::ParseUtc("9999-12-31T23:59:59Z"));
  ReloadScene();
  PressStart();
  world.Advance(5, 10);
  world.Send(engine::AppEvent::Pause);
  const std::string stored = store().GetString("jsonStats");
  EXPECT_NE(stored.find("\"whenGotOfflineString\":\"9999-12-31T23:59:59Z\""), std::string::npos) << stored;
  sink.kept.clear();
  ReloadScene();
  PressStart();
  EXPECT_TRUE(sink.kept.empty());
}
