// A stored text that is read only in part is kept whole before the next save can replace
// it; the game goes on with what could be read.

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"
#include "game/state/KeepAside.h"
#include "tests/session/SessionFixture.h"

namespace {

// Catches what KeepAside would write, for the life of the test.
struct KeptTexts {
  // The sink captures this object's address, so the object must stay where it was built while the
  // sink is set.
  KeptTexts() {
    SetKeepAsideSink([this](std::string_view key, std::string_view text) { kept.emplace_back(key, text); });
  }
  // An empty sink replaces the lambda, which would otherwise point to a destroyed object.
  ~KeptTexts() { SetKeepAsideSink({}); }
  std::vector<std::pair<std::string, std::string>> kept;
};

// The backslashes are literal: each list element is itself a JSON text inside a JSON string, so
// its inner quotes are escaped. The callers add the outer quotes.
const std::string kCopper = R"({\"nome\":\"Copper\",\"key\":\"M0\",\"quantidade\":5,\"level\":1})";
// Same name as above but 9 instead of 5, so the quantity restored tells which of the two was
// taken.
const std::string kCopper2 = R"({\"nome\":\"Copper\",\"key\":\"M0\",\"quantidade\":9,\"level\":1})";
const std::string kIron = R"({\"nome\":\"Iron\",\"key\":\"M1\",\"quantidade\":2,\"level\":1})";

// Items go in unquoted and unchecked, so a case can pass a malformed list: "x",5 becomes
// {"jsonList":["x",5]}.
std::string wrapper(const std::string& items) { return R"({"jsonList":[)" + items + "]}"; }

}  // namespace

class KeptWhole : public SessionFixture {
 protected:
  // As a member it is in place before SetUp runs and stays until after TearDown.
  KeptTexts sink;
};

TEST_F(KeptWhole, ATextReadInPartIsKeptAndTheLogSaysWhatWasLeftOut) {
  struct Case {
    const char* name;
    const char* key;
    std::string text;
    const char* logged;  // a piece of what the log names
  } cases[] = {
      {"float where an integer belongs", "jsonStats", R"({"gold":1000.0,"miningLvl":7})", "\"gold\""},
      {"unknown member", "jsonStats", R"({"gold":5,"goldd":7})", "unknown member \"goldd\""},
      {"record nested too deep", "jsonStats", std::string(100000, '[') + std::string(100000, ']'), "jsonStats"},
      {"list element not a text", "ores", wrapper("\"" + kCopper + "\",5"), "\"jsonList\""},
      {"list that is not a list", "ores", R"({"jsonList":"x"})", "\"jsonList\""},
      {"two records of one name", "ores", wrapper("\"" + kCopper + "\",\"" + kCopper2 + "\""), "a second entry"},
      {"record of the wrong member type", "barras", wrapper(R"("{\"nome\":\"Bronze Bar\",\"quantidade\":\"many\"}")"),
       "jsonList[0]: member \"quantidade\""},
      {"record that is not an object", "equipamentos", wrapper(R"("[1]")"), "jsonList[0] (not a JSON object)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sink.kept.clear();
    engine::log::ClearLines();
    ReloadScene();  // its closing save comes first
    // Wiping after the closing save leaves the case's text as the sole entry, so exactly one kept
    // text is expected. Done before the reload, that save could put other texts back.
    store().DeleteAll();
    store().SetString(c.key, c.text);
    PressStart();
    ASSERT_EQ(sink.kept.size(), 1u);
    EXPECT_EQ(sink.kept[0].first, c.key);
    // The text must come back character for character, even the nested one of 200,000 brackets.
    EXPECT_EQ(sink.kept[0].second, c.text);
    EXPECT_TRUE(engine::log::Contains(c.logged));
  }
}

TEST_F(KeptWhole, WhatCouldBeReadIsRestored) {
  // 1000.0 is a float where an integer belongs: gold is dropped and stays 0 instead of being
  // converted, while miningLvl in the same record is still restored.
  store().SetString("jsonStats", R"({"gold":1000.0,"miningLvl":7})");
  store().SetString("ores", wrapper("\"" + kCopper + "\",\"" + kCopper2 + "\",\"" + kIron + "\""));
  ReloadScene();
  PressStart();
  // One for each stored text, not one for each value left out.
  EXPECT_EQ(sink.kept.size(), 2u);
  EXPECT_EQ(stats().gold, 0u);
  EXPECT_EQ(stats().miningLvl, 7);
  EXPECT_EQ(inventario().qtdItem("Copper"), 5);  // the first of the two
  EXPECT_EQ(inventario().qtdItem("Iron"), 2);
}

TEST_F(KeptWhole, AnIntegerUnderATextKeyIsKept) {
  for (const char* key : {"jsonStats", "ores"}) {
    sink.kept.clear();
    ReloadScene();
    store().DeleteAll();
    store().SetInt(key, 123);
    PressStart();
    ASSERT_EQ(sink.kept.size(), 1u) << key;
    // The integer has no text of its own, so it is kept as its decimal digits.
    EXPECT_EQ(sink.kept[0], (std::pair<std::string, std::string>{key, "123"}));
  }
}

TEST_F(KeptWhole, AWholeSaveKeepsNothingAside) {
  PressStart();
  inventario().addItem("Copper", 5, "M0", "Minerio", 0);
  // A second kind of item, so that the equipment list is written and read back as well as the
  // ores.
  inventario().addItem("Bronze Dagger +2", 3, "E0", "Equipamento", 2);
  stats().gold = 77;
  world.Send(engine::AppEvent::Pause);
  ReloadScene();
  PressStart();
  EXPECT_TRUE(sink.kept.empty());
  // Shows that the save really was read; an empty store would keep nothing aside either.
  EXPECT_EQ(stats().gold, 77u);
}

TEST_F(KeptWhole, AnUnreadableMomentOfLeavingKeepsTheRecord) {
  // Valid JSON with the right member type; only the content fails, since "yesterday" cannot be
  // parsed as a moment.
  const std::string record = R"({"whenGotOfflineString":"yesterday","lastUpdate":"20"})";
  store().SetString("jsonStats", record);
  ReloadScene();
  PressStart();
  ASSERT_EQ(sink.kept.size(), 1u);
  EXPECT_EQ(sink.kept[0].second, record);
}
