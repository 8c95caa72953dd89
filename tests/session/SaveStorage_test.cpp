// What the game writes to the store and reads back: member names and order, the list
// wrapper, 64-bit values, the save-format marker, unreadable saves.

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/storage/Json.h"
#include "game/rules/DefinicoesItens.h"
#include "game/state/KeepAside.h"
#include "game/state/SaveLoad.h"
#include "tests/session/SessionFixture.h"
#include "tests/support/StoredMembers.h"

namespace {

// Plays through the session fixture and compares the raw strings in the store with literal text,
// or plants a record first and looks at what the game makes of it. Saves are started by
// SaveLoad::Save, the inventory's own Save or a Pause event; loads by PressStart, after
// ReloadScene when a game was already running, or by SaveLoad::Load directly. memberNames lists a
// record's keys for the order check, and gives an empty list for text that is no JSON object, so
// the comparison fails instead of reading a missing value.
std::vector<std::string> memberNames(const std::string& text) {
  std::vector<std::string> names;
  auto value = engine::json::Parse(text);
  if (!value || !value->is_object()) return names;
  for (auto it = value->begin(); it != value->end(); ++it) names.push_back(it.key());
  return names;
}

}  // namespace

class SaveStorage : public SessionFixture {};

TEST_F(SaveStorage, FreshRecordStoresItsFortyOneMembersInOrder) {
  PressStart();
  SaveLoad::Save();
  const std::string text = store().GetString("jsonStats");
  EXPECT_EQ(memberNames(text), fixture::kPlayerStatsMembers);
  // The record is written compactly; one space between members or inside a value would fail this.
  EXPECT_EQ(text.find(' '), std::string::npos) << text;
  EXPECT_EQ(store().GetInt("excluirPrefs"), 1);
  auto value = *engine::json::Parse(text);
  // The marker is a string, not a number, and is the value Load compares before it keeps a stored
  // action.
  EXPECT_EQ(value["lastUpdate"], "20");
  // A quoted value would dump with its quotes, so this also shows that a plain number is stored.
  EXPECT_EQ(value["baseSpeedOfAction"].dump(), "5");
}

TEST_F(SaveStorage, FirstPauseOfAFreshGameWritesAllKeysWithEmptyLists) {
  PressStart();
  world.Send(engine::AppEvent::Pause);
  // An empty list is still written as a wrapper around an empty array, so the key exists after the
  // first save.
  for (const char* key : {"ores", "barras", "equipamentos"}) EXPECT_EQ(store().GetString(key), R"({"jsonList":[]})");
  EXPECT_TRUE(store().HasKey("jsonStats"));
  EXPECT_TRUE(store().HasKey("excluirPrefs"));
}

// Each item is JSON text held as a string inside the outer JSON, hence the escaped quotes: a
// reader parses the wrapper first and then each element by itself.
TEST_F(SaveStorage, OneOreIsOneEscapedStringInTheWrapper) {
  PressStart();
  inventario().addItem("Copper", 5, "M0", "Minerio", 0);
  inventario().Save();
  EXPECT_EQ(store().GetString("ores"),
            R"({"jsonList":["{\"nome\":\"Copper\",\"key\":\"M0\",\"quantidade\":5,\"level\":1}"]})");
}

// A save writes the text of a map unchanged since the last save without making it again:
// every way the maps change between two saves is in the next one, as a save of a fresh
// copy of the inventory writes it.
TEST_F(SaveStorage, EachChangeOfTheInventoryBetweenTwoSavesIsInTheSecond) {
  PressStart();
  const struct {
    const char* what;
    std::function<void(NewInventario&)> change;
  } rows[] = {
      {"more of an ore", [](NewInventario& inv) { inv.addItem("Copper", 1, "M0", "Minerio", 0); }},
      {"a bar written through find", [](NewInventario& inv) { inv.barrasList.find("Bronze Bar")->quantidade = 77; }},
      {"equipment walked over",
       [](NewInventario& inv) {
         // The pieces change through references, with no inventory method called at the moment of
         // writing, so noting changes in addItem alone would miss this row.
         for (auto& [name, piece] : inv.equipamentoList) piece.quantidade += 2;
       }},
      {"a new inventory read back",
       [](NewInventario& inv) {
         // The assignment drops the old maps, Load fills them from the first save, and Iron is
         // added on top; text remembered for the old maps must not be written for the new ones.
         inv = NewInventario();
         inv.Load();
         inv.addItem("Iron", 4, "M1", "Minerio", 0);
       }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    auto& inv = inventario();
    // Each row starts from the same three items, so no change carries over from the row before.
    inv = NewInventario();
    inv.addItem("Copper", 5, "M0", "Minerio", 0);
    inv.addItem("Bronze Bar", 8, "B0", "Barra", 0);
    inv.addItem("Bronze Dagger +2", 3, "E0", "Equipamento", 2);
    const auto stored = [&] {
      return std::vector<std::string>{store().GetString("ores"), store().GetString("barras"),
                                      store().GetString("equipamentos")};
    };
    // This save produces the texts that the second one could wrongly reuse.
    inv.Save();
    const std::vector<std::string> first = stored();
    row.change(inv);
    inv.Save();
    const std::vector<std::string> saved = stored();
    // Without a visible difference the comparison below would pass even if the second save wrote
    // stale text.
    EXPECT_NE(saved, first) << "the change is one a save shows";
    // The copy writes to the same three keys, so what the second save stored had to be read into
    // saved beforehand.
    NewInventario(inv).Save();
    EXPECT_EQ(saved, stored());
  }
}

TEST_F(SaveStorage, InventoryComesBackInSlotOrderWithStoredValues) {
  PressStart();
  auto& inv = inventario();
  inv.addItem("Copper", 5, "M0", "Minerio", 0);
  inv.addItem("Iron", 2, "M1", "Minerio", 0);
  inv.addItem("Nickel", 1, "M2", "Minerio", 0);
  // 5 - 5 leaves zero, which removes the entry and opens its slot instead of keeping an empty ore.
  inv.addItem("Copper", -5, "M0", "Minerio", 0);  // frees the first slot
  inv.addItem("Coal", 9, "M3", "Minerio", 0);     // takes it
  inv.addItem("Bronze Dagger +2", 3, "E0", "Equipamento", 2);
  world.Send(engine::AppEvent::Pause);
  ReloadScene();
  PressStart();
  std::vector<std::string> names;
  for (const auto& [name, ore] : inventario().oresList) names.push_back(name);
  // Adding at the end would give Iron, Nickel, Coal; Coal comes first because the reused slot also
  // survives the reload.
  EXPECT_EQ(names, (std::vector<std::string>{"Coal", "Iron", "Nickel"}));
  const Equipamentos& dagger = inventario().equipamentoList.at("Bronze Dagger +2");
  EXPECT_EQ(dagger.quantidade, 3);
  EXPECT_EQ(dagger.melhoria, 2);
  // The level is one above the grade here: grade 2 gives level 3, as grade 0 gives level 1 for an
  // ore.
  EXPECT_EQ(dagger.level, 3);
}

TEST_F(SaveStorage, ExtremeValuesRoundTrip) {
  PressStart();
  // The largest unsigned 64-bit value: it does not fit a signed 64-bit integer, and a double would
  // round it up to 2^64.
  stats().gold = UINT64_MAX;
  stats().miningExp = -1;
  stats().totalSmithingExp = 0.2f;
  world.Send(engine::AppEvent::Pause);
  // The raw text is checked as well as the value read back, so a writer and reader that share the
  // same mistake do not pass.
  EXPECT_NE(store().GetString("jsonStats").find(R"("gold":18446744073709551615)"), std::string::npos);
  ReloadScene();
  PressStart();
  EXPECT_EQ(stats().gold, UINT64_MAX);
  EXPECT_EQ(stats().miningExp, -1);
  // Exact equality is meant: 0.2 has no exact binary form, so the stored digits must be enough to
  // give the same float again.
  EXPECT_EQ(stats().totalSmithingExp, 0.2f);
}

// The stored crafting action survives only a record written by this build.
TEST_F(SaveStorage, SaveFormatMarkerDecidesWhetherTheStoredActionSurvives) {
  struct Case {
    const char* record;
    const char* actionAfterLoad;
  } cases[] = {
      {R"({"oQueEstavaMinerando":"B0"})", ""},
      {R"({"oQueEstavaMinerando":"B0","lastUpdate":"19"})", ""},
      {R"({"oQueEstavaMinerando":"B0","lastUpdate":"20"})", "B0"},
  };
  for (const Case& c : cases) {
    store().SetString("jsonStats", c.record);
    // Both members are cleared so that what is checked afterwards comes from Load and not from the
    // previous case.
    stats().oQueEstavaMinerando = "";
    stats().lastUpdate = "";
    SaveLoad::Load();
    EXPECT_EQ(stats().oQueEstavaMinerando, c.actionAfterLoad) << c.record;
    // Load leaves the current marker in every case, even where the record had none or an older
    // one.
    EXPECT_EQ(stats().lastUpdate, "20") << c.record;
  }
}

TEST_F(SaveStorage, RecordMissingMembersKeepsStartValues) {
  // Read in part: the text is kept aside (where, is the business of KeptWhole_test).
  SetKeepAsideSink([](std::string_view, std::string_view) {});
  // One good member, one the game does not know and one of the wrong type; forca is absent and
  // must keep its start value of 10.
  store().SetString("jsonStats", R"({"gold":77,"unknownMember":5,"miningLvl":"high"})");
  PressStart();
  SetKeepAsideSink({});
  EXPECT_EQ(stats().gold, 77u);
  EXPECT_EQ(stats().miningLvl, 2);  // wrongly typed: counts as absent
  EXPECT_EQ(stats().forca, 10);
}

TEST_F(SaveStorage, UnreadableRecordIsKeptAsideAndTheGameStartsFresh) {
  // Cut off after a colon, so the whole text fails to parse and even the readable gold of 12 is
  // not taken over.
  const std::string broken = R"({"gold":12,"miningLvl":)";
  store().SetString("jsonStats", broken);
  // Cleared first so that the path found below belongs to this start.
  engine::log::ClearLines();
  PressStart();
  EXPECT_EQ(stats().gold, 0u);
  std::string aside;
  for (const std::string& line : engine::log::Lines())
    if (auto at = line.find("kept aside at "); at != std::string::npos) aside = line.substr(at + 14);
  // Stops here if no path was logged, before a file with an empty name is opened.
  ASSERT_FALSE(aside.empty());
  std::ifstream in(aside);
  std::stringstream content;
  content << in.rdbuf();
  EXPECT_EQ(content.str(), broken);
  std::filesystem::remove(aside);
}

TEST_F(SaveStorage, MoreSlotsThanAGameCanOwnAreCappedAndTheRecordKeptAside) {
  std::vector<std::string> aside;
  SetKeepAsideSink([&](std::string_view key, std::string_view) { aside.emplace_back(key); });
  // 2147483647 still fits 32 bits, so the number itself is readable and only the cap on slots can
  // stop it.
  store().SetString("jsonStats", R"({"gold":5,"quantidadeDeActionSlots":2147483647,"lastUpdate":"20"})");
  PressStart();  // built a box per slot before, for ever
  // The sink refers to the local list, so it must be removed before the test ends.
  SetKeepAsideSink({});
  EXPECT_EQ(stats().quantidadeDeActionSlots, PlayerStats::kMaxActionSlots);
  EXPECT_EQ(stats().gold, 5u);
  EXPECT_EQ(aside, std::vector<std::string>{"jsonStats"});
}

TEST_F(SaveStorage, WhenGotOfflineReadsBackToTheSameSecond) {
  PressStart();
  world.Send(engine::AppEvent::Pause);
  // Copied before the reload, which reads the moment back from the store.
  const engine::UtcTime saved = stats().whenGotOffline;
  ReloadScene();
  PressStart();
  // Both sides are cut to whole seconds, since a fraction of a second need not survive the save.
  EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(stats().whenGotOffline),
            std::chrono::floor<std::chrono::seconds>(saved));
}
