// The summary of the deposits' time away, over the screen after the start.

#include "game/views/ControlInfField.h"
#include "tests/mining/MiningFixture.h"

class OfflinePanel : public MiningFixture {
 protected:
  engine::SceneObject& panel() { return *world.Find("OfflinePanel"); }
  std::string Text(const char* name) { return TextOf(*world.Find(name)); }
  static IndividualActionStats Published(std::string code, std::string key, std::string nome, bool sells) {
    IndividualActionStats r(std::move(code), std::move(key), std::move(nome), 100000, 1, 1);
    r.instanciado = true;
    r.SetOGEA(100, 50, 30, sells);
    return r;
  }
};

TEST_F(OfflinePanel, ShowsWhatEveryOreBroughtTogether) {
  store().SetString("actionStats", ActionStats::ToStoredText(
                                       {Published("a", "M0", "Copper", false), Published("b", "M1", "Iron", true)}));
  // An hour ago, with 10 points of offline time (3000 s) and efficiency 11.
  store().SetString(
      "jsonStats",
      R"({"offlineTime":10,"offlineEfficiency":11,"whenGotOfflineString":"2026-03-01T11:00:00Z","lastUpdate":"20"})");
  PressStart();
  world.Step(1.0 / 64);
  ASSERT_TRUE(panel().ShownInHierarchy());
  // Copper: 3000 s x 10 ore and 3 exp; iron (f = 0.01): 3000 s x 1 gold, 1 exp.
  EXPECT_EQ(Text("OfflineOreText"), "30k");
  EXPECT_EQ(Text("OfflineGoldText"), "3000");
  EXPECT_EQ(Text("OfflineXpText"), "12k");
  EXPECT_EQ(Text("OfflineTimeText"), "0 days - 0:50:0");
  // And the feed has a line for each ore.
  const ControlInfField& feed = *ControlInfField::infField.Get();
  const std::vector<std::string> lines{feed.evenEvenOlderTexto, feed.evenOlderTexto, feed.oldTexto, feed.texto};
  auto posted = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
  EXPECT_TRUE(posted("Offline progress | Copper  Ore: 30k  Gold: 0  Exp: 9000"));
  EXPECT_TRUE(posted("Offline progress | Iron  Ore: 0  Gold: 3000  Exp: 3000"));
  world.FindByPath("OfflineClose")->GetComponent<engine::Button>()->Click();
  EXPECT_FALSE(panel().Shown());
}

TEST_F(OfflinePanel, StaysHiddenWhenNothingCountedAndEscapeDismissesIt) {
  StartWith({});
  EXPECT_FALSE(panel().Shown());
  panel().SetShown(true);
  EXPECT_EQ(panel().Broadcast("Dismiss"), 1);
  EXPECT_FALSE(panel().Shown());
}
