// The smithing and forging lists and their description panels.

#include <gtest/gtest.h>

#include "game/crafting/Descricao.h"
#include "game/l10n/MessagesTranslator.h"
#include "tests/crafting/SmithyFixture.h"

using Names = std::vector<std::string>;

// The list is read without opening its holder the first time, since starting the game already
// fills it. Later level changes are followed by Reopen, because showing the holder again is what
// brings the rows up to date.
TEST_F(SmithyFixture, SmithingListsBarsByLevelAndAppendsNewOnesAtTheEnd) {
  stats().smithingLvl = 1;
  Start();
  EXPECT_EQ(Rows("SmithingList"), Names({"B0"}));
  stats().smithingLvl = 10;
  Reopen("SmithingHolder");
  EXPECT_EQ(Rows("SmithingList"), Names({"B0", "B1", "B2"}));
  stats().smithingLvl = 15;
  Reopen("SmithingHolder");
  EXPECT_EQ(Rows("SmithingList"), Names({"B0", "B1", "B2", "B3"}));
  // A level that falls (a deleted save) takes rows away.
  stats().smithingLvl = 4;
  Reopen("SmithingHolder");
  EXPECT_EQ(Rows("SmithingList"), Names({"B0"}));
  EXPECT_EQ(TextOf(world.Find("SmithingList"), "B0Text"), "Bronze Bar");
}

// Both lists hold rows of the old game when it is deleted: level 10 bars in one and the dagger's
// refinement in the other. The second start must clear them, although the world and its scene
// objects live on.
TEST_F(SmithyFixture, ADeletedGameStartedAgainListsWhatTheNewLevelAllows) {
  stats().smithingLvl = 10;
  Add("Bronze Dagger", 2, "E0", "Equipamento");
  Start();
  Open("RefiningHolder");
  Open("SmithingHolder");  // open while the game is deleted
  player().DeleteSave();
  Start();
  // Read without reopening the holder, so the list that stayed open has to correct itself during
  // the frames Start runs.
  EXPECT_EQ(Rows("SmithingList"), Names({"B0"}));
  Open("RefiningHolder");
  EXPECT_EQ(Rows("RefiningList"), Names{});
}

TEST_F(SmithyFixture, PickingABarFillsOneDescriptionAndStartsSmelting) {
  stats().smithingLvl = 5;
  Start();
  Open("SmithingHolder");
  Click(world.Find("B0"));
  // No frame runs between the two clicks, so the first panel may still be a child awaiting
  // removal. Shown skips such children, and the panel left must describe the last pick, Iron Bar.
  Click(world.Find("B1"));  // twice in one frame: still one panel
  auto panels = Shown("BarDescriptionMainPanel", "BarDescriptionPanel(Clone)");
  ASSERT_EQ(panels.size(), 1u);
  EXPECT_EQ(TextOf(panels[0], "BarName"), "Iron Bar");
  world.Step(0.25);
  Click(world.Find("B0"));
  world.Step(0.25);
  panels = Shown("BarDescriptionMainPanel", "BarDescriptionPanel(Clone)");
  ASSERT_EQ(panels.size(), 1u);
  engine::SceneObject* p = panels[0];
  const MessagesTranslator& m = *MessagesTranslator::instance.Get();
  EXPECT_EQ(TextOf(p, "BarName"), "Bronze Bar");
  EXPECT_EQ(TextOf(p, "BarLevel"), "1");
  EXPECT_EQ(TextOf(p, "BarExp"), "14");
  EXPECT_EQ(TextOf(p, "BarGold"), "42");
  EXPECT_EQ(TextOf(p, "BarTime"), "5.5s");
  // Each material ends with a line break, even the last one, unlike the refining text, which has
  // none after its second line.
  EXPECT_EQ(TextOf(p, "BarReq"), "Copper : 2\r\n");
  EXPECT_EQ(TextOf(p, "BarDescriptPanelCoinsText"), m.GetMessage(30));
  EXPECT_EQ(TextOf(p, "BarDescriptPanelTempoText"), m.GetMessage(31));
  EXPECT_EQ(TextOf(p, "BarDescriptPanelReqText"), m.GetMessage(32));
  // No copper: the action bar says at once what is missing (with it, it says what is made).
  EXPECT_EQ(TextOf(world.Find("ActionPanel"), "CurrentActionText"), TextOf(p, "BarMissing"));
  // The action bar shows the translated name, while the record and the player keep the code B0.
  EXPECT_EQ(TextOf(world.Find("ActionPanel"), "CurrentAction"), "Bronze Bar");
  EXPECT_EQ(stats().oQueEstavaMinerando, "B0");
  EXPECT_TRUE(player().smithing);
  EXPECT_EQ(player().currentAction, "B0");
  // The running row is marked; without copper the action stops and the mark goes.
  EXPECT_TRUE(world.Find("SmithingList")->FindChild("B0")->FindChild("RunningMark")->Shown());
  EXPECT_FALSE(world.Find("SmithingList")->FindChild("B1")->FindChild("RunningMark")->Shown());
  // Seven seconds run past the 5.5 s that one unit takes, so the action has had time to find no
  // copper and stop.
  world.Advance(7, 10);
  EXPECT_FALSE(player().smithing);
  EXPECT_FALSE(world.Find("SmithingList")->FindChild("B0")->FindChild("RunningMark")->Shown());
  Add("Copper", 10, "M0", "Minerio");
  Click(world.Find("B0"));
  EXPECT_EQ(TextOf(world.Find("ActionPanel"), "CurrentActionText"), m.GetMessage(28));
}

// One bronze bar needs two copper, so a single ore reads 1/2. The amounts are owned over needed,
// and the owned side is not capped: after five more it reads 6/2.
TEST_F(SmithyFixture, RowsAndDescriptionSayWhatIsShort) {
  Add("Copper", 1, "M0", "Minerio");
  Start();
  Open("SmithingHolder");
  engine::SceneObject* row = world.Find("B0");
  EXPECT_EQ(TextOf(row, "Materials"), "Copper 1/2");
  Click(row);
  engine::SceneObject* p = Shown("BarDescriptionMainPanel", "BarDescriptionPanel(Clone)").at(0);
  EXPECT_NE(TextOf(p, "BarMissing").find("Copper 1/2"), std::string::npos) << TextOf(p, "BarMissing");
  // Enough now: the row follows within a second, the next pick says nothing is short.
  Add("Copper", 5, "M0", "Minerio");
  // Just over one second, the time within which a visible row must refresh its amounts without
  // being clicked.
  world.Advance(1.1, 10);
  EXPECT_EQ(TextOf(row, "Materials"), "Copper 6/2");
  Click(row);
  world.Step(0.25);
  // The panel is looked up again because the new pick may replace the old copy, which would leave
  // the earlier pointer stale.
  p = Shown("BarDescriptionMainPanel", "BarDescriptionPanel(Clone)").at(0);
  EXPECT_EQ(TextOf(p, "BarMissing"), "");
}

TEST_F(SmithyFixture, SmithingRowsFollowTheLanguageWhenShownAgainButAnOpenPanelKeepsItsTexts) {
  stats().smithingLvl = 5;
  Start();
  Open("SmithingHolder");
  Click(world.Find("B0"));
  world.Step(0.25);
  // Changing the language alone is not what is tested: the rows are read after Reopen, which shows
  // them again. The description was filled at the click and outlives the hiding, so it stays in
  // English.
  stats().language = "pt_br";
  Reopen("SmithingHolder");
  EXPECT_EQ(TextOf(world.Find("SmithingList"), "B0Text"), "Barra de Bronze");
  EXPECT_EQ(TextOf(world.Find("SmithingList"), "B1Text"), "Barra de Ferro");
  EXPECT_EQ(TextOf(Shown("BarDescriptionMainPanel", "BarDescriptionPanel(Clone)").at(0), "BarName"), "Bronze Bar");
}

// The text is cut and not rounded: 123.456 becomes 123.4, though rounding would give 123.5. The
// point counts as one of the five characters, and short values get no padding, so 150 stays 150.
TEST(DescriptionTime, GeneralFormCutToFiveCharacters) {
  const std::pair<float, const char*> cases[] = {{2.3333333f, "2.333"}, {12.5f, "12.5"}, {5.5f, "5.5"},
                                                 {0.5f, "0.5"},         {150.0f, "150"}, {123.456f, "123.4"}};
  for (const auto& [t, want] : cases) EXPECT_EQ(descricao::Tempo(t), want) << t;
}

// Catalogue order is not the numeric order of the codes, as E23 stands before E3. The level 5
// pieces go after the rows already built, so E1 lands behind E3.
TEST_F(SmithyFixture, ForgingAtLevelFourListsThePiecesOfLevelFourOrLessInCatalogueOrder) {
  stats().smithingLvl = 4;
  Start();
  EXPECT_EQ(Rows("ForgingList"), Names({"E0", "E23", "E3"}));
  stats().smithingLvl = 5;
  // Switched after the first three rows exist and before the level 5 rows are built, so one list
  // ends up holding names in both languages.
  stats().language = "pt_br";
  Reopen("ForgingHolder");
  EXPECT_EQ(Rows("ForgingList"), Names({"E0", "E23", "E3", "E1", "E6"}));
  // Built rows keep the names they were built with; new ones take the language in use.
  EXPECT_EQ(TextOf(world.Find("E0"), "Name"), "Bronze Dagger");
  EXPECT_EQ(TextOf(world.Find("E1"), "Name"), "Espada de Bronze");
}

TEST_F(SmithyFixture, ALongMaterialsLineEndsInAnEllipsisWhileTheDescriptionHasItAll) {
  stats().smithingLvl = 80;
  Start();
  const std::string line = TextOf(world.Find("E19"), "Materials");
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  EXPECT_EQ(line.rfind("Manganese Bar 0/1   Mithril Bar 0/2", 0), 0u) << line;
  // The ellipsis is one character but three bytes in UTF-8, hence the last three bytes.
  EXPECT_EQ(line.substr(line.size() - 3), "\u2026") << line;
  Open("ForgingHolder");
  Click(world.Find("E19"));
  engine::SceneObject* p = Shown("EquipamentoDescriptionMainPanel", "EquipamentoDescriptionPanel(Clone)").at(0);
  EXPECT_NE(TextOf(p, "EquipamentoMissing").find("Silver Bar 0/2"), std::string::npos);
}

// Unlike the smelting test, a frame runs between the picks, so the second one replaces a panel
// that was already on screen.
TEST_F(SmithyFixture, PickingAPieceFillsOneDescriptionAndStartsForging) {
  stats().smithingLvl = 4;
  Start();
  Open("ForgingHolder");
  Click(world.Find("E0"));
  world.Step(0.25);
  Click(world.Find("E23"));
  world.Step(0.25);
  auto panels = Shown("EquipamentoDescriptionMainPanel", "EquipamentoDescriptionPanel(Clone)");
  ASSERT_EQ(panels.size(), 1u);
  engine::SceneObject* p = panels[0];
  EXPECT_EQ(TextOf(p, "EquipamentoName"), "Bronze Pickaxe");
  EXPECT_EQ(TextOf(p, "EquipamentoLevel"), "3");
  EXPECT_EQ(TextOf(p, "EquipamentoExp"), "84");
  EXPECT_EQ(TextOf(p, "EquipamentoGold"), "210");
  EXPECT_EQ(TextOf(p, "EquipamentoTime"), "8.5s");
  EXPECT_EQ(TextOf(p, "EquipamentoReq"), "Bronze Bar : 5\r\n");
  EXPECT_EQ(TextOf(p, "EquipDescriptPanelReqText"), MessagesTranslator::instance->GetMessage(32));
  EXPECT_EQ(stats().oQueEstavaMinerando, "E23");
  // The test adds no bronze bars, yet forging is on right after the pick: a shortage does not stop
  // the action from starting.
  EXPECT_TRUE(player().forging);
  EXPECT_EQ(TextOf(world.Find("ActionPanel"), "CurrentAction"), "Bronze Pickaxe");
}
