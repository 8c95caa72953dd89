// A missing or malformed data file stops the start with one message naming the file and the
// fault; the catalogue is never left half built.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/platform/Resources.h"
#include "engine/scene/World.h"
#include "game/rules/DataFileError.h"
#include "game/rules/DefinicoesItens.h"
#include "game/rules/GameData.h"
#include "game/rules/JsonReference.h"
#include "tests/storage/TempFolder.h"
#include "tests/support/GameFixture.h"

namespace {

// The error's text, or "" when fn does not throw DataFileError.
std::string errorOf(const std::function<void()>& fn) {
  // Only DataFileError is turned into text; any other exception goes on to the test and fails it.
  // Each caught error is also checked for its form, the file, a colon and the reason, so every
  // test that uses this helper checks that too.
  try {
    fn();
  } catch (const DataFileError& e) {
    EXPECT_EQ(std::string(e.what()), e.file() + ": " + e.reason());
    return e.what();
  }
  return "";
}

// An ore list text of n entries; entry `odd` (if any) replaced by the given JSON.
std::string ores(int n, int odd = -1, const std::string& entry = "") {
  std::string out = R"({"minerios":[)";
  for (int i = 0; i < n; ++i) {
    if (i > 0) out += ',';
    // The default of -1 matches no index, so the list is then all good entries. The replacement is
    // put in as it is and need not be an object: the text 42 tests exactly that.
    out += i == odd ? entry
                    : R"({"en":")" + std::string(i == 0 ? "Copper" : "Ore" + std::to_string(i)) +
                          R"(","pt_br":"Minerio)" + std::to_string(i) + R"(","color":[0.1,0.2,0.3]})";
  }
  return out + "]}";
}

TEST(OresFile, EachFaultNamesTheFileAndWhatIsWrong) {
  // The faults within one ore are planted in lists of eleven, so that the rule on the count,
  // tested with ten, does not stop the parse first.
  const struct {
    std::string text;
    const char* says;
  } rows[] = {
      {"", "ores.json: not valid JSON"},
      {R"({"minerios":[)", "ores.json: not valid JSON"},
      {"[1,2]", "ores.json: the top level is not a JSON object"},
      {R"({"ores":[]})", "ores.json: has no list \"minerios\""},
      {R"({"minerios":{}})", "ores.json: has no list \"minerios\""},
      {ores(10), "ores.json: lists 10 ores; at least 11"},
      {ores(11, 3, R"({"en":"Coal","pt_br":"Carvao","color":[0.1,0.2]})"), "ores.json: ore 3 (M3) has 2 colour"},
      {ores(11, 3, R"({"en":"Coal","pt_br":"Carvao"})"), "ores.json: ore 3 (M3) has no \"color\" list"},
      {ores(11, 4, R"({"en":"X","pt_br":"X","color":["red",0,0]})"), "ores.json: ore 4 (M4): colour element 0"},
      {ores(11, 4, R"({"en":"X","pt_br":"X","color":[0,1.5,0]})"), "ores.json: ore 4 (M4): colour element 1"},
      {ores(11, 5, R"({"en":"X","color":[0,0,0]})"), "ores.json: ore 5 (M5) has no text \"pt_br\""},
      {ores(11, 6, R"({"en":7,"pt_br":"X","color":[0,0,0]})"), "ores.json: ore 6 (M6) has no text \"en\""},
      {ores(11, 7, "42"), "ores.json: ore 7 (M7) is not an object"},
      {ores(11, 3, R"({"en":"Ore1","pt_br":"Y","color":[0,0,0]})"),
       "ores.json: ore 3 (M3): \"en\" name \"Ore1\" is already the name of ore 1"},
      {ores(11, 3, R"({"en":"Y","pt_br":"Minerio0","color":[0,0,0]})"), "ores.json: ore 3 (M3): \"pt_br\" name"},
      {ores(11, 3, R"({"en":"","pt_br":"Y","color":[0,0,0]})"), "ores.json: ore 3 (M3) has an empty \"en\" name"},
      {ores(11, 3, R"({"en":"Y","pt_br":"","color":[0,0,0]})"), "ores.json: ore 3 (M3) has an empty \"pt_br\""},
      {ores(11, 3, R"({"en":"Co\u0000al","pt_br":"Y","color":[0,0,0]})"),
       "ores.json: ore 3 (M3): its \"en\" name holds a NUL"},
      {"{\"minerios\":" + std::string(1000, '[') + std::string(1000, ']') + "}", "ores.json: nested deeper than 256"},
      // The library keeps the last of a member given twice: the first one would go unseen.
      {ores(11, 3, R"({"en":"Coal","pt_br":"Carvao","en":"Coke","color":[0,0,0]})"),
       "ores.json: holds a repeated member \"en\""},
      {R"({"minerios":[],"minerios":)" + ores(11) + "}", "ores.json: holds a repeated member \"minerios\""},
      // Nothing after a NUL is left unread.
      {R"({"minerios":[]})" + std::string(1, '\0') + "}", "ores.json: not valid JSON (it holds a NUL character)"},
  };
  for (const auto& r : rows) {
    const std::string what = errorOf([&] { GameData::ParseOres("ores.json", r.text); });
    // Only the start of the message is compared, so the table can leave out its tail. An input
    // that is accepted gives an empty text and fails here as well.
    EXPECT_EQ(what.rfind(r.says, 0), 0u) << "got \"" << what << "\" for " << r.text;
  }
}

TEST(OresFile, ExtraColourElementsAreIgnored) {
  // Only the first three elements count. The text "x" would be refused among them but is passed
  // over in fourth place, and 1 and 0 show that both ends of the range are allowed.
  const OresDataList list =
      GameData::ParseOres("ores.json", ores(11, 2, R"({"en":"N","pt_br":"N","color":[1,0,0.5,"x",9]})"));
  ASSERT_EQ(list.minerios.size(), 11u);
  EXPECT_EQ(list.minerios[2].color, (std::vector<float>{1.0f, 0.0f, 0.5f}));
  EXPECT_EQ(list.minerios[0].en, "Copper");
}

TEST(TableFiles, EntriesNeedBothTextsAndTheMessagesAllThirtyThree) {
  // The flag picks the parser, because only messages have a minimum number of entries. The rows
  // also fix the order of the checks: one entry without pt_br is reported as too few entries,
  // while a repeated member is reported before the count.
  const struct {
    bool messages;
    std::string text;
    const char* says;
  } rows[] = {
      {true, "{", "messages.json: not valid JSON"},
      {true, fixture::Table(32), "messages.json: holds 32 entries; at least 33"},
      {true, R"({"data":[{"en":"a"}]})", "messages.json: holds 1 entries"},
      {false, R"({"data":[{"en":"a","pt_br":"b"},{"pt_br":"b"}]})", "labels.json: entry 1 has no text \"en\""},
      {false, R"({"data":[{"en":"a","pt_br":null}]})", "labels.json: entry 0 has no text \"pt_br\""},
      {false, R"({"data":["a"]})", "labels.json: entry 0 is not an object"},
      {false, R"({"labels":[]})", "labels.json: has no list \"data\""},
      {false, R"({"data":[{"en":"a","pt_br":"b","pt_br":"c"}]})", "labels.json: holds a repeated member \"pt_br\""},
      {true, R"({"data":[{"en":"a","en":"b","pt_br":"c","pt_br":"d"}]})",
       "messages.json: holds a repeated member \"en\" and 1 more"},
  };
  for (const auto& r : rows) {
    const std::string what = errorOf([&] {
      if (r.messages)
        GameData::ParseMessages("messages.json", r.text);
      else
        GameData::ParseLabels("labels.json", r.text);
    });
    EXPECT_EQ(what.rfind(r.says, 0), 0u) << "got \"" << what << "\" for " << r.text;
  }
  // Forty entries pass the minimum of 33, so the fault in entry 7 is the one reported. The 13
  // characters replaced are exactly the member and its value; only the member's name matters, as
  // "pt" is not "pt_br".
  std::string broken = fixture::Table(40);
  broken.replace(broken.find(R"("pt_br":"pt7")"), 13, R"("pt":"x")");
  EXPECT_EQ(errorOf([&] { GameData::ParseMessages("m", broken); }), "m: entry 7 has no text \"pt_br\"");
  // Empty texts are fine: lookups return them as they stand.
  EXPECT_EQ(GameData::ParseLabels("labels.json", R"({"data":[{"en":"","pt_br":""}]})").data.size(), 1u);
  // Exactly 33 entries are enough, and the last has index 32.
  EXPECT_EQ(GameData::ParseMessages("messages.json", fixture::Table(33)).data[32].pt_br, "pt32");
}

// An assets folder of its own, put back afterwards.
class AssetsFolder : public ::testing::Test {
 protected:
  // Every test starts from three good files and then spoils the one it is about. The data folder
  // has to be created first, since opening a file for writing does not create its parent folders.
  void SetUp() override {
    // Tests run side by side: each has a folder of its own.
    dir_ = folder_.path();
    std::filesystem::create_directories(dir_ / "data");
    Write("data/ores.json", fixture::kOres);
    Write("data/messages.json", fixture::Table(33));
    Write("data/labels.json", fixture::Table(3));
    engine::SetAssetsDir(dir_);
  }
  void TearDown() override { engine::SetAssetsDir(FORJARIA_ASSETS_DIR); }
  // The temporary stream is closed at the end of the statement, so the text is on disk before the
  // next call reads it. An existing file is replaced, not added to.
  void Write(const std::string& path, const std::string& text) { std::ofstream(dir_ / path) << text; }
  // Errors for files read from disk carry the full path, so the expected messages are built with
  // it.
  std::string OnDisk(const std::string& path) const { return (dir_ / path).string(); }

  TempFolder folder_;
  std::filesystem::path dir_;
};

TEST_F(AssetsFolder, GoodFilesPassTheCheck) {
  // With that variable set, the files written by this fixture would not be the ones read.
  if (std::getenv("FORJARIA_ASSETS")) GTEST_SKIP() << "FORJARIA_ASSETS overrides the assets folder";
  EXPECT_NO_THROW(GameData::Check());
  EXPECT_EQ(GameData::LoadOres().minerios.size(), 11u);
  // Labels are counted from 0, so 2 is the last of the three.
  EXPECT_EQ(GameData::LabelEn(2), "en2");
  // A table too short for the screens would leave labels blank.
  EXPECT_EQ(errorOf([] { GameData::LabelEn(3); }),
            OnDisk("data/labels.json") + ": holds 3 labels; the screens need label 3");
  EXPECT_NE(errorOf([] { GameData::LabelEn(-1); }), "");
}

TEST_F(AssetsFolder, AStartReadsEachFileOnceAtItsCheck) {
  if (std::getenv("FORJARIA_ASSETS")) GTEST_SKIP() << "FORJARIA_ASSETS overrides the assets folder";
  GameData::Check();
  // Changes the disk only after the check: from here on, a read of the file would give five labels
  // and a read of the messages would fail.
  Write("data/labels.json", fixture::Table(5));
  std::filesystem::remove(dir_ / "data/messages.json");
  // The labels bound after the check come from what it read, not from the disk.
  EXPECT_EQ(errorOf([] { GameData::LabelEn(3); }),
            OnDisk("data/labels.json") + ": holds 3 labels; the screens need label 3");
  // Three as read by the check, not the five now on disk.
  EXPECT_EQ(GameData::Labels().data.size(), 3u);
  EXPECT_EQ(GameData::Messages().data.size(), 33u);
  EXPECT_NE(GameData::MessagesText().find("en32"), std::string::npos);
  // The next check reads them again.
  EXPECT_NE(errorOf([] { GameData::Check(); }), "");
  Write("data/messages.json", fixture::Table(33));
  GameData::Check();
  EXPECT_EQ(GameData::LabelEn(4), "en4");
}

TEST_F(AssetsFolder, EachMissingOrBrokenFileStopsTheCheckNamingIt) {
  if (std::getenv("FORJARIA_ASSETS")) GTEST_SKIP() << "FORJARIA_ASSETS overrides the assets folder";
  std::filesystem::remove(dir_ / "data/labels.json");
  EXPECT_EQ(errorOf([] { GameData::Check(); }), OnDisk("data/labels.json") + ": cannot be read (missing?)");
  // Asking for the text directly gives the same error as the check, not an empty text.
  EXPECT_EQ(errorOf([] { GameData::LabelsText(); }), OnDisk("data/labels.json") + ": cannot be read (missing?)");
  Write("data/labels.json", fixture::Table(3));
  Write("data/messages.json", fixture::Table(5));
  EXPECT_EQ(errorOf([] { GameData::Check(); }).rfind(OnDisk("data/messages.json") + ": holds 5 entries", 0), 0u);
  // The messages file still holds only five entries here, yet the error names the ore list: the
  // ores are checked first.
  Write("data/ores.json", ores(9));
  EXPECT_EQ(errorOf([] { GameData::Check(); }).rfind(OnDisk("data/ores.json") + ": lists 9 ores", 0), 0u);
}

TEST_F(AssetsFolder, ADataFileThatIsNotAPlainFileIsRefusedAtOnce) {
  if (std::getenv("FORJARIA_ASSETS")) GTEST_SKIP() << "FORJARIA_ASSETS overrides the assets folder";
  std::filesystem::remove(dir_ / "data/ores.json");
  ASSERT_EQ(mkfifo((dir_ / "data/ores.json").c_str(), 0600), 0);  // reading it would block for ever
  EXPECT_EQ(errorOf([] { GameData::Check(); }), OnDisk("data/ores.json") + ": is not a regular file");
  std::filesystem::remove(dir_ / "data/ores.json");
  // A directory can be opened on some systems and fails only when read, so it is tested apart from
  // the pipe and must give the same message.
  std::filesystem::create_directory(dir_ / "data/ores.json");
  EXPECT_EQ(errorOf([] { GameData::Check(); }), OnDisk("data/ores.json") + ": is not a regular file");
  EXPECT_FALSE(engine::LoadText("data/ores.json"));
}

TEST(ShippedFiles, PassTheCheck) {
  // Uses the real assets folder, as this test has no fixture to change it.
  if (!engine::LoadText(GameData::kOresPath)) GTEST_SKIP() << "the data files are not there yet";
  EXPECT_NO_THROW(GameData::Check());
}

// The shared catalogue is built once per process, so these run in a fresh one.
TEST(CatalogueStart, IsBuiltWholeFromTheRegisteredTextOrNotAtAll) {
  // In this style the child process runs the test binary again instead of going on from a copy of
  // the parent. A catalogue built by an earlier test in the parent therefore does not exist in the
  // child.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child's expectations could not be seen by the parent, so the result is gathered in ok and
  // handed back as the exit code: 0 only if each step went as planned.
  EXPECT_EXIT(
      {
        engine::World world;
        bool ok = true;
        try {
          // The first access is what starts the build, and with no JsonReference in the world it
          // has to throw.
          DefinicoesItens::ores();
          ok = false;  // no JsonReference yet: nothing to build from
        } catch (const std::logic_error&) {
        }
        auto data = engine::SceneObject::Create("GameData");
        data->AddComponent<JsonReference>().oresJson = ores(10);
        world.AddObject(data);
        try {
          // A failed build must leave nothing behind, so this access tries again, now from a text
          // with ten ores. After the text is replaced by a good one, the third access builds all
          // 26 pieces of equipment.
          DefinicoesItens::barras();
          ok = false;
        } catch (const DataFileError& e) {
          // Joined with the earlier value of ok, so a right message here cannot hide a failure
          // before it.
          ok = ok && std::string(e.what()).rfind("data/ores.json: lists 10 ores", 0) == 0;
        }
        ok = ok && !DefinicoesItens::IsBuilt();
        JsonReference::instance->oresJson = fixture::kOres;
        ok = ok && DefinicoesItens::equipamentos().size() == 26 && DefinicoesItens::IsBuilt();
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
