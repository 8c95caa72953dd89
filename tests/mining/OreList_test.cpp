// The list of discovered ores and the description of the ore picked.

#include "engine/ui/Image.h"
#include "game/l10n/UiTranslator.h"
#include "game/mining/Mining.h"
#include "game/mining/SpawnOres.h"
#include "game/session/Player.h"
#include "tests/mining/MiningFixture.h"

// Runs the mining scene and reads back what the player would see: the ore buttons in the list and
// the texts of the description panel. The tests start the scene, change the shared stats or click
// a button, and step the world where the screen needs time to follow. Buttons leaves out children
// already marked for destruction, so an ore on its way out does not count as listed. Pick needs
// the ore's button to be in the list already.
class OreList : public MiningFixture {
 protected:
  engine::SceneObject& oreList() { return *world.Find("OreList"); }
  std::vector<std::string> Buttons() {
    std::vector<std::string> out;
    for (size_t i = 0; i < oreList().ChildCount(); ++i)
      if (!oreList().Child(i)->PendingDestroy()) out.push_back(oreList().Child(i)->Name());
    return out;
  }
  void Pick(const char* code) { oreList().FindChild(code)->GetComponent<engine::Button>()->Click(); }
  std::string Text(const char* name) { return TextOf(*world.Find(name)); }
};

TEST_F(OreList, ListsTheOresUpToTheDiscoveredCount) {
  StartWith({});
  EXPECT_EQ(Buttons(), (std::vector<std::string>{"M0"}));
  EXPECT_EQ(TextOf(*oreList().Child(0)->Child(1)), "Copper");
  EXPECT_EQ(oreList().Child(0)->Child(1)->Name(), "M0Text");
  stats().oresDescobertos = 3;
  world.Step(1.0 / 64);
  world.Step(1.0 / 64);
  // oresDescobertos is the index of the last ore listed, not the number of buttons: 3 gives four,
  // M0 to M3, and 1 leaves M0 and M1.
  EXPECT_EQ(Buttons(), (std::vector<std::string>{"M0", "M1", "M2", "M3"}));
  stats().oresDescobertos = 1;
  world.Step(1.0 / 64);
  world.Step(1.0 / 64);
  EXPECT_EQ(Buttons(), (std::vector<std::string>{"M0", "M1"}));
  EXPECT_EQ(world.Find("DepositList")->ChildCount(), 2u);  // deposits named by code are not the list's
}

TEST_F(OreList, ShownAgainAfterAChangeOfLanguageRenamesInPlace) {
  StartWith({});
  engine::SceneObject* button = oreList().FindChild("M0");
  const engine::Color color = button->Child(0)->GetComponent<engine::Image>()->color;
  stats().language = "pt_br";
  world.Find("MiningHolder")->SetShown(false);
  world.Find("MiningHolder")->SetShown(true);
  // The same pointer shows that the button was kept and given a new text, not destroyed and built
  // again.
  EXPECT_EQ(oreList().FindChild("M0"), button);
  EXPECT_EQ(TextOf(*button->Child(1)), "Cobre");
  EXPECT_EQ(button->Child(0)->GetComponent<engine::Image>()->color, color);
}

TEST_F(OreList, APickDescribesTheOreAndBecomesTheChosenAction) {
  StartWith({});
  stats().oresDescobertos = 1;
  world.Step(1.0 / 64);
  world.Step(1.0 / 64);
  Pick("M0");
  Pick("M1");
  world.Step(1.0 / 64);
  int descriptions = 0;
  for (engine::SceneObject* o : world.Find("OreDescriptionPanel")->Descendants())
    if (o->Name() == "OreDescription" && !o->PendingDestroy()) ++descriptions;
  // Two picks leave one live description: the one for M0 must be gone or marked for destruction by
  // now.
  EXPECT_EQ(descriptions, 1);
  EXPECT_EQ(Text("OreType"), "Iron");
  EXPECT_EQ(Text("OreLevel"), "30");
  EXPECT_EQ(Text("TimeToMine"), "19s");  // 5 + 15 - 0.2 x 5
  EXPECT_EQ(Text("OreGold"), "210");
  EXPECT_EQ(Text("OreExp"), "60");
  EXPECT_EQ(Text("OreDescriptPanelCoinsText"), "Gold:");
  EXPECT_EQ(Text("OreDescriptPanelTempoText"), "Time:");
  EXPECT_EQ(Text("CurrentActionText"), "Mining:");
  EXPECT_EQ(Text("CurrentAction"), "Iron");
  EXPECT_EQ(stats().oQueEstavaMinerando, "M1");
}

TEST_F(OreList, APickWhileSmithingOnlyDescribes) {
  StartWith({});
  inventario().addItem("Copper", 10, "M0", "Minerio", 0);
  world.Find("Player")->Broadcast("Smithing", std::string("B0"));
  // Read before the pick, so that the last checks can show that smithing keeps its caption.
  const std::string caption = Text("CurrentActionText");
  Pick("M0");
  EXPECT_EQ(Text("OreType"), "Copper");
  // The same sum as for Iron, with Copper's 0.5 in place of 15: 5 + 0.5 - 0.2 x 5.
  EXPECT_EQ(Text("TimeToMine"), "4.5s");
  EXPECT_EQ(stats().oQueEstavaMinerando, "B0");
  EXPECT_EQ(Text("CurrentActionText"), caption);
  EXPECT_EQ(Text("CurrentAction"), "Bronze Bar");
}
