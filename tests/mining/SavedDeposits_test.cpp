// What the save moments write of the deposits, through a session of play: after every kind
// of change, the stored list is the list written whole from the records as they are.

#include <functional>
#include <string>
#include <vector>

#include "game/session/AutoSave.h"
#include "game/state/KeepAside.h"
#include "game/state/PlayerStats.h"
#include "tests/mining/MiningFixture.h"

class SavedDeposits : public MiningFixture {
 protected:
  ManageActions* Worker(const std::string& code) {
    for (ManageActions* w : workers())
      if (w->uniqueCode == code) return w;
    return nullptr;
  }
  engine::SceneObject* ResearchBox() {
    for (size_t i = 0; i < list().ChildCount(); ++i)
      if (engine::SceneObject* r = list().Child(i)->FindChild("ResearchBox"); r && !r->PendingDestroy()) return r;
    return nullptr;
  }
};

TEST_F(SavedDeposits, EverySaveWritesTheRecordsAsTheyAre) {
  // An older build's list: a record without the later members, one that is not a record
  // at all (left out and the text kept aside), and a whole one.
  const std::string old =
      R"({"jsonList":["{\"uniqueCode\":\"a\",\"oreKey\":\"M0\",\"nome\":\"Copper\",\"quantidade\":400}",)"
      R"("not a record",)"
      R"("{\"uniqueCode\":\"b\",\"oreKey\":\"M0\",\"nome\":\"Copper\",\"quantidade\":9000,\"dificuldade\":1,)"
      R"(\"modificadorXP\":1,\"instanciado\":true,\"ops\":0,\"gps\":0,\"eps\":0,\"autosell\":false}",)"
      R"("{\"uniqueCode\":\"c\",\"oreKey\":\"M0\",\"nome\":\"Copper\",\"quantidade\":3}"]})";
  std::vector<std::string> aside;
  SetKeepAsideSink([&](std::string_view key, std::string_view text) {
    if (key == "actionStats") aside.emplace_back(text);
  });
  store().SetString("actionStats", old);
  StartWith({}, 4);
  SetKeepAsideSink({});
  ASSERT_EQ(records().size(), 3u);

  struct Step {
    const char* what;
    std::function<void()> change;
  };
  const std::vector<Step> steps = {
      {"the start", [] {}},
      {"nothing changed", [] {}},
      {"every deposit mining",
       [&] {
         manager().SetAllMining();
         world.Advance(2);
       }},
      {"one runs dry and goes", [&] { world.Advance(3); }},
      {"auto-sell switched", [&] { Worker("b")->SetAutoSell(); }},
      {"a deposit closed",
       [&] {
         stats().gold = 1'000'000;
         Worker("a")->FecharMina();
         Click(*world.Find("DepositArea")->FindChild("ClosePanel")->FindChild("ConfirmClose"));
         world.Step(1.0 / 64);
       }},
      {"research finds one",
       [&] {
         Click(*ResearchBox());
         world.Advance(1);
       }},
      {"a slot bought",
       [&] {
         stats().gold = 1'000'000'000;
         Click(*world.Find("BuyButton"));
         world.Advance(1);
       }},
      {"renamed by a language switch", [&] { stats().SetLanguage("pt_br"); }},
      {"a record changed by hand", [&] { records()[0].quantidade = 12; }},
      {"the reset",
       [&] {
         for (engine::SceneObject* top : world.Roots()) top->Broadcast("ResetActionBoxes");
         world.Step(1.0 / 64);
       }},
      {"research after the reset",
       [&] {
         Click(*ResearchBox());
         world.Advance(1);
       }},
  };
  size_t most = 0;
  for (const Step& step : steps) {
    step.change();
    AutoSave::SaveNow(world);
    EXPECT_EQ(store().GetString("actionStats"), ActionStats::ToStoredText(records())) << step.what;
    most = std::max(most, records().size());
  }
  EXPECT_TRUE(records().size() >= 1 && most >= 3) << "the steps changed what they name";
  // What the start could not read went aside whole, before anything was written.
  EXPECT_EQ(aside, std::vector<std::string>{old});
}

TEST_F(SavedDeposits, AListChangedInTheStoreBehindTheGameIsWrittenAgain) {
  StartWith({Copper("a", 40)});
  AutoSave::SaveNow(world);
  const std::string saved = store().GetString("actionStats");
  store().SetString("actionStats", "elsewhere");
  AutoSave::SaveNow(world);  // the records did not change, the store did
  EXPECT_EQ(store().GetString("actionStats"), saved);
}
