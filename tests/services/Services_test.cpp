// The games service and the banner as the game uses them: when scores are reported and
// with what, sign-in, the local leaderboards, the banner across scenes, the deletion.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/storage/SqliteStore.h"
#include "engine/storage/StoreFaults.h"
#include "engine/ui/Button.h"
#include "game/services/BannerAds.h"
#include "game/services/GamesService.h"
#include "game/services/Leaderboard.h"
#include "game/services/LocalGamesService.h"
#include "game/services/ServicesConfig.h"
#include "game/services/Signin.h"
#include "game/state/KeepAside.h"
#include "game/state/SaveLoad.h"
#include "tests/session/SessionFixture.h"
#include "tests/storage/TempFolder.h"

namespace {

// Remembers what the game asks of it.
class RecordingService : public GamesService {
 public:
  // Kept apart from the service because SetPlatform takes ownership of that object; the test reads
  // the log here without holding a pointer to the service.
  struct Log {
    std::vector<std::pair<std::string, int64_t>> reports;
    int screens = 0;
    bool authenticated = false;
  };
  // Holds the log by reference, so the log must outlive the service.
  explicit RecordingService(Log& log) : log_(log) {}
  void Initialize(const ClientConfiguration&) override {}
  void SetDebugLog(bool) override {}
  void Activate() override {}
  // Answers at once, within the call, with the flag as it stands. Changing the flag later calls
  // nobody back, so a test that signs in afterwards has to step the world until the game looks
  // again.
  void Authenticate(Completion done) override { done(log_.authenticated); }
  bool IsAuthenticated() const override { return log_.authenticated; }
  std::string PlayerName() const override { return "tester"; }
  // The pair is stored board first, the reverse of the parameter order, and the completion is told
  // true every time.
  void ReportScore(int64_t score, const std::string& board, Completion done) override {
    log_.reports.emplace_back(board, score);
    done(true);
  }
  void ShowLeaderboardUI() override { ++log_.screens; }

 private:
  Log& log_;
};

// The order of the board identifiers matters: gold, mining, smithing, resets. A test below blanks
// index 3 to switch off "resets".
ServicesConfig testConfig() {
  ServicesConfig c;
  c.gamesApplicationId = "app";
  c.boardIds = {"id-gold", "id-mining", "id-smithing", "id-resets"};
  c.adsApplicationId = "ads";
  c.bannerUnitId = "unit";
  return c;
}

// The ASSERT returns from this helper only. A missing object fails the test, but the caller runs
// on to its next line.
void click(engine::World& world, const std::string& path) {
  engine::SceneObject* o = world.FindByPath(path);
  ASSERT_NE(o, nullptr) << path;
  world.PointerDown(*o);
  world.PointerUp(*o);
}

class Services : public SessionFixture {
 protected:
  // The configuration and the recording platform are set before the base SetUp, so whatever that
  // brings up already finds them. The quarter second after the start lets a frame run before the
  // test body begins.
  void SetUp() override {
    ServicesConfig::Set(testConfig());
    GamesService::SetPlatform(std::make_unique<RecordingService>(log));
    SessionFixture::SetUp();
    PressStart();
    world.Step(0.25);
  }
  // Platform, sign-in failure and configuration are static and would leak into the next test.
  // Dropping the platform here also ends its use of the log while that member still exists.
  void TearDown() override {
    GamesService::SetPlatform(nullptr);
    LocalGamesService::SetSignInFails(false);
    ServicesConfig::Set(testConfig());
  }
  RecordingService::Log log;
};

using Reports = std::vector<std::pair<std::string, int64_t>>;

// The first save happens while the service says it is not signed in, so the store may be written
// but no score goes out. Once a frame has seen the sign-in, the save made by the pause sends all
// four.
TEST_F(Services, SavingReportsTheFourScoresOnlyOnceSignedIn) {
  stats().totalGold = 1'234'567;
  stats().totalMiningLvl = 12;
  stats().totalSmithingLvl = 7;
  stats().resets = -3;  // widened with its sign
  SaveLoad::Save();
  EXPECT_TRUE(log.reports.empty());
  EXPECT_FALSE(stats().corvane);

  log.authenticated = true;
  world.Step(0.25);  // the sign-in sees it
  EXPECT_TRUE(stats().corvane);
  world.Send(engine::AppEvent::Pause);
  // The whole list is compared, so a board reported twice by the one pause, or in another order,
  // fails as well.
  EXPECT_EQ(log.reports, (Reports{{"id-gold", 1'234'567}, {"id-mining", 12}, {"id-smithing", 7}, {"id-resets", -3}}));
  EXPECT_TRUE(store().HasKey("jsonStats"));
}

// Unlike a save, this path does not wait for stats().corvane: the scores are sent first and the
// screen is then asked for once.
TEST_F(Services, TheLeaderboardButtonReportsEvenWhenNotSignedInThenOpensTheScreen) {
  stats().totalGold = 5;
  ASSERT_FALSE(stats().corvane);
  Leaderboard::placar->ShowLeaderboard();
  EXPECT_EQ(log.reports, (Reports{{"id-gold", 5}, {"id-mining", 0}, {"id-smithing", 0}, {"id-resets", 0}}));
  EXPECT_EQ(log.screens, 1);
}

TEST_F(Services, OnlyTheFourKeysReport) {
  // Keys are matched whole and by case: "gold" is only part of the real key, and "resets " has a
  // trailing space.
  for (const char* key : {"gold", "TotalGold", "", "resets "}) Leaderboard::placar->SetPlacar(key, 9);
  EXPECT_TRUE(log.reports.empty());
  ServicesConfig unconfigured = testConfig();
  // A known key whose board has no identifier is dropped too, instead of being reported under an
  // empty name.
  unconfigured.boardIds[3] = "";
  ServicesConfig::Set(unconfigured);
  Leaderboard::placar->SetPlacar("resets", 9);
  EXPECT_TRUE(log.reports.empty());
}

TEST_F(Services, AFailedSignInLeavesTheButtonToTryAgain) {
  GamesService::SetPlatform(nullptr);  // the local backend
  LocalGamesService::SetSignInFails(true);
  // The scene is loaded again so that sign-in runs against the local backend, which must already
  // be set to fail by then.
  ReloadScene();
  PressStart();
  world.Step(0.25);
  engine::SceneObject* button = world.Find("SignInButton");
  engine::SceneObject* boards = world.Find("GamesServiceButtons");
  ASSERT_TRUE(button && boards);
  EXPECT_TRUE(button->Shown());
  EXPECT_FALSE(boards->Shown());
  EXPECT_TRUE(world.Find("SignInFailedText")->Shown());
  EXPECT_FALSE(stats().corvane);

  button->GetComponent<engine::Button>()->Click();  // still failing
  // The outcome of a click is checked after a frame has run. A second failure must leave the
  // button usable, or the third attempt could not succeed.
  world.Step(0.25);
  EXPECT_TRUE(button->Shown());
  LocalGamesService::SetSignInFails(false);
  button->GetComponent<engine::Button>()->Click();
  world.Step(0.25);
  EXPECT_FALSE(button->Shown());
  EXPECT_TRUE(boards->Shown());
  EXPECT_TRUE(stats().corvane);
  EXPECT_FALSE(world.Find("SignInFailedText")->Shown());
}

// The steps share one board, so each row expects what the earlier ones left. After 10 on 2 March,
// the 5 of 3 March changes neither the best nor its moment; INT64_MAX then replaces both.
TEST(LocalBoards, KeepEachBestAndWhenItWasSetOutsideTheSavedGame) {
  auto store = engine::OpenMemoryStore();
  auto tables = engine::OpenStoreTables(*store);
  struct Step {
    int64_t score;
    const char* when;
    int64_t best;
    const char* bestWhen;
  } steps[] = {
      {-3, "2026-03-01T12:00:00Z", -3, "2026-03-01T12:00:00Z"},  // a first score, negative
      {10, "2026-03-02T12:00:00Z", 10, "2026-03-02T12:00:00Z"},
      {5, "2026-03-03T12:00:00Z", 10, "2026-03-02T12:00:00Z"},
      {10, "2026-03-04T12:00:00Z", 10, "2026-03-02T12:00:00Z"},  // a tie is not a new best
      {INT64_MAX, "2026-03-05T12:00:00Z", INT64_MAX, "2026-03-05T12:00:00Z"},
  };
  for (const Step& s : steps) {
    LocalGamesService::Record(*tables, "board", s.score, s.when);
    const LocalBoard b = LocalGamesService::ReadBoard(*tables, "board");
    EXPECT_TRUE(b.set);
    EXPECT_EQ(b.best, s.best) << s.score;
    EXPECT_EQ(b.when, s.bestWhen) << s.score;
  }
  // A board with no row reads as not set, which tells it apart from a best of 0.
  EXPECT_FALSE(LocalGamesService::ReadBoard(*tables, "other").set);
  EXPECT_TRUE(store->Entries().empty());
  // DeleteAll empties the entries, where the saved game lives, but not the tables beside them, so
  // best scores outlast a deleted save.
  store->DeleteAll();
  EXPECT_TRUE(LocalGamesService::ReadBoard(*tables, "board").set);
}

// A stored row the board cannot read whole is kept aside, as every stored text the game
// cannot read, before a new best takes its place; a row read whole is simply replaced.
TEST(LocalBoards, ARowNotReadWholeIsKeptAsideBeforeTheNextBestReplacesIt) {
  std::vector<std::pair<std::string, std::string>> kept;
  // The sink captures a local by reference, so it has to be taken out again before this test
  // returns.
  SetKeepAsideSink([&](std::string_view key, std::string_view text) { kept.emplace_back(key, text); });
  auto store = engine::OpenMemoryStore();
  auto tables = engine::OpenStoreTables(*store);
  // 18446744073709551615 is 2^64 - 1: it fits an unsigned 64-bit number but not the int64_t a best
  // is held in. In the "../x y" case the slash and the space become underscores in the kept name,
  // while the row itself stays under the unchanged identifier.
  const struct {
    const char* what;
    const char* board;
    std::string row;
    const char* keptAs;  // null: not kept aside
  } cases[] = {
      {"not JSON", "board", "{best", "leaderboard-board"},
      {"a best of another kind", "board", R"({"best":"900","when":"2026-03-01T12:00:00Z"})", "leaderboard-board"},
      {"a best beyond 64 bits", "board", R"({"best":18446744073709551615,"when":"2026-03-01T12:00:00Z"})",
       "leaderboard-board"},
      {"no moment", "board", R"({"best":900})", "leaderboard-board"},
      {"a best given twice", "board", R"({"best":900,"best":1,"when":"2026-03-01T12:00:00Z"})", "leaderboard-board"},
      {"an identifier that is no file name", "../x y", "[]", "leaderboard-.._x_y"},
      {"a row read whole", "board", R"({"best":1,"when":"2026-03-01T12:00:00Z"})", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    kept.clear();
    // Written straight to the table, replacing the 5 the previous case left on the same board.
    tables->Put(LocalGamesService::kTable, c.board, c.row);
    // A row not read whole does not count as a best: 5 takes its place even where the text says
    // 900. In the last case 5 wins simply by beating 1.
    EXPECT_TRUE(LocalGamesService::Record(*tables, c.board, 5, "2026-03-02T12:00:00Z"));
    const LocalBoard b = LocalGamesService::ReadBoard(*tables, c.board);
    EXPECT_EQ(b.best, 5);
    EXPECT_EQ(b.when, "2026-03-02T12:00:00Z");
    if (c.keptAs) {
      ASSERT_EQ(kept.size(), 1u);
      EXPECT_EQ(kept[0].first, c.keptAs);
      // The old text is kept exactly as it was stored, not as far as it could be parsed.
      EXPECT_EQ(kept[0].second, c.row);
    } else {
      EXPECT_TRUE(kept.empty());
    }
    // A score that does not beat the new best keeps nothing aside.
    kept.clear();
    EXPECT_FALSE(LocalGamesService::Record(*tables, c.board, 4, "2026-03-03T12:00:00Z"));
    EXPECT_TRUE(kept.empty());
  }
  SetKeepAsideSink({});
}

// A best score the store could not keep is reported as not reported.
TEST(LocalBoards, AScoreThatCannotBeKeptIsNotReportedAsKept) {
  // Declared before the world, so it is destroyed after it and the folder outlasts the open store.
  TempFolder tmp;
  engine::World world;
  world.SetStore(engine::OpenSqliteStore(tmp / "prefs.sqlite"));
  LocalGamesService service;
  std::vector<bool> answers;
  const auto report = [&](int64_t score) {
    service.ReportScore(score, "board", [&](bool ok) { answers.push_back(ok); });
  };
  report(5);
  // Cleared so that the message found below can only come from the report made under the fault.
  engine::log::ClearLines();
  engine::SetStoreFault(engine::StoreFault::DiskFull);
  report(9);
  engine::SetStoreFault(engine::StoreFault::None);
  EXPECT_EQ(answers, (std::vector<bool>{true, false}));
  EXPECT_TRUE(engine::log::Contains("the best score of board was not kept (no space left on the disk)"));
  // The failed write leaves the earlier best of 5 in place, and the 9 is not remembered as kept:
  // reported again once the disk has room, it is stored.
  EXPECT_EQ(LocalGamesService::ReadBoard(world.Tables(), "board").best, 5);
  report(9);
  EXPECT_EQ(LocalGamesService::ReadBoard(world.Tables(), "board").best, 9);
}

TEST_F(Services, DeletionEmptiesTheStoreBeforeTheSceneLoadsAndKeepsTheBanner) {
  inventario().addItem("Copper", 5, "M0", "Minerio", 0);
  // The pause writes the save that the deletion has to remove; the game is resumed before the
  // buttons are used.
  world.Send(engine::AppEvent::Pause);
  world.Send(engine::AppEvent::Resume);
  ASSERT_TRUE(store().HasKey("jsonStats"));
  engine::SceneObject* banner = world.Find(BannerAds::kName);
  ASSERT_NE(banner, nullptr);
  // Made by the test and not by the scene, so its disappearance shows that the scene really was
  // replaced.
  world.CreateObject("OldSceneMarker");

  click(world, "SettingsButton");
  click(world, "DeleteSaveButton");
  ASSERT_TRUE(world.Find("ConfirmPanel")->Shown());
  EXPECT_TRUE(store().HasKey("jsonStats"));  // asked first
  click(world, "ConfirmButton");
  // Checked before any frame runs: the confirming click itself empties the store, ahead of the
  // scene change.
  EXPECT_TRUE(store().Entries().empty());
  EXPECT_NE(world.Find("OldSceneMarker"), nullptr);  // the scene is replaced at the end of the frame
  world.Step(0.25);
  // The first step ends with the scene change; the second gives the new scene a frame of its own.
  world.Step(0.25);
  EXPECT_EQ(world.Find("OldSceneMarker"), nullptr);
  EXPECT_EQ(world.SceneName(), "MainScene");
  // Checked again because the old scene has been torn down by now, and a save on its way out would
  // have restored the deleted game.
  EXPECT_TRUE(store().Entries().empty());  // leaving the old scene wrote nothing back
  EXPECT_EQ(world.Find(BannerAds::kName), banner);
}

TEST_F(Services, OneBannerAcrossSceneLoadsAndTheSettingHidesIt) {
  engine::SceneObject* banner = world.Find(BannerAds::kName);
  ASSERT_NE(banner, nullptr);
  engine::SceneObject* view = banner->FindInTree("BannerView");
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(view->Shown());
  for (const char* scene : {"MainSceneAtualizacao", "MainScene"}) {
    world.LoadScene(scene);
    world.Step(0.25);
    world.Step(0.25);
    // The roots are counted because Find returns a single object and would not reveal a second
    // banner.
    int banners = 0;
    for (engine::SceneObject* top : world.Roots()) banners += top->Name() == BannerAds::kName;
    EXPECT_EQ(banners, 1) << scene;
    EXPECT_EQ(world.Find(BannerAds::kName), banner) << scene;
  }
  BannerAds::SetShownSetting(false);
  EXPECT_FALSE(view->Shown());
  // The view pointer stays usable because the banner outlives the load; the hidden setting must
  // survive it too.
  ReloadScene();
  EXPECT_FALSE(view->Shown());
  // The setting is not among the store's entries, which deleting the save empties.
  EXPECT_TRUE(store().Entries().empty() || !store().HasKey(BannerAds::kShownKey));
  BannerAds::SetShownSetting(true);
  EXPECT_TRUE(view->Shown());
}

TEST(ServicesConfigFile, TheShippedFileNamesEveryIdentifier) {
  auto text = engine::LoadText("data/services.json");
  ASSERT_TRUE(text);
  const ServicesConfig c = ServicesConfig::Parse(*text);
  EXPECT_FALSE(c.gamesApplicationId.empty());
  EXPECT_FALSE(c.adsApplicationId.empty());
  EXPECT_FALSE(c.bannerUnitId.empty());
  for (const std::string& id : c.boardIds) EXPECT_FALSE(id.empty());
  // Valid JSON that lacks the other identifiers is refused with the same exception type as text
  // that is no JSON at all.
  EXPECT_THROW(ServicesConfig::Parse(R"({"gamesService":{"applicationId":"a"}})"), std::runtime_error);
  EXPECT_THROW(ServicesConfig::Parse("not json"), std::runtime_error);
  // A member given twice is refused, as in every data file: the first would go unseen.
  std::string twice = *text;
  // Puts a second "applicationId" right before the first one found, inside the same object,
  // leaving the rest of the shipped text as it is.
  twice.insert(twice.find("\"applicationId\""), "\"applicationId\": \"other\", ");
  try {
    ServicesConfig::Parse(twice);
    // Reached only if Parse accepts the text. The try block is used instead of EXPECT_THROW so
    // that the exact message can be compared.
    ADD_FAILURE() << "a repeated member was read";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "holds a repeated member \"applicationId\"");
  }
}

}  // namespace
