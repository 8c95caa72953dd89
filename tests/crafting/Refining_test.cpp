// The refining list, its rows and description, and the item icon the rows share.

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/crafting/SetRefining.h"
#include "game/l10n/MessagesTranslator.h"
#include "game/rules/DefinicoesItens.h"
#include "game/views/ItemIcon.h"
#include "tests/crafting/SmithyFixture.h"
#include "tests/support/GameWorld.h"

using Names = std::vector<std::string>;

// Rows are keyed by the grade they would produce, not the one owned: the plain dagger yields the
// +1 row and the +1 dagger yields the +2 row. Owning one piece of the two needed is enough to be
// listed, so the +2 row shows 1/2.
TEST_F(SmithyFixture, EachOwnedGradeGivesTheRowOfItsNextGrade) {
  Add("Bronze Dagger", 2, "E0", "Equipamento");
  Add("Bronze Dagger +1", 1, "E0", "Equipamento", 1);
  stats().smithingLvl = 3;  // a +1 dagger is level 2: its refinement needs level 3
  Start();
  EXPECT_EQ(Rows("RefiningList"), Names({"Bronze Dagger +1", "Bronze Dagger +2"}));
  const SetRefining* second = world.Find("Bronze Dagger +2")->GetComponent<SetRefining>();
  EXPECT_EQ(second->nomeDoItem, "Bronze Dagger +1");
  EXPECT_EQ(second->nomeDoItemNovo, "Bronze Dagger +2");
  EXPECT_EQ(second->GetItemCode(), "E0");
  // The code stays that of the base piece, E0, while the grade held by the row is the target one,
  // here 1 + 1.
  EXPECT_EQ(second->GetMelhoria(), 2);
  EXPECT_EQ(TextOf(world.Find("Bronze Dagger +2"), "Materials"), "Bronze Dagger +1 1/2");
}

TEST_F(SmithyFixture, APieceOfLevelTenIsListedFromSmithingLevelEleven) {
  Add("Nickel Sword", 2, "E7", "Equipamento");
  stats().smithingLvl = 10;
  Start();
  Open("RefiningHolder");
  // The 2.5 seconds outlast the two-second refresh, so the empty list is a real result and not one
  // still waiting to be filled.
  world.Advance(2.5, 10);
  EXPECT_EQ(Rows("RefiningList"), Names{});
  stats().smithingLvl = 11;
  world.Advance(2.1, 10);
  EXPECT_EQ(Rows("RefiningList"), Names({"Nickel Sword +1"}));
}

// A stored level may be any 32-bit value: the level its refinement needs is one more, which
// no smithing level reaches (it used to overflow, and the row showed).
TEST_F(SmithyFixture, APieceOfTheTopStoredLevelNeedsALevelNoneReaches) {
  Add("Bronze Dagger", 2, "E0", "Equipamento");
  Add("Bronze Shield", 2, "E2", "Equipamento");
  // The level is written straight into the stored record because addItem takes no level. The
  // record is found by its name, so the dagger has to be added first.
  PlayerStats::newInventario->equipamentoList.find("Bronze Dagger")->level = INT32_MAX;
  stats().smithingLvl = INT32_MAX;
  Start();
  Open("RefiningHolder");
  world.Advance(2.5, 10);
  // The shield's row proves that the list was refreshed at this level and that only the dagger is
  // held back.
  EXPECT_EQ(Rows("RefiningList"), Names({"Bronze Shield +1"}));
}

TEST_F(SmithyFixture, ARowLeavesWithinTwoSecondsOfItsPieceWhileShownAndAtOnceWhenShownAgain) {
  Add("Bronze Dagger", 2, "E0", "Equipamento");
  Add("Bronze Shield", 2, "E2", "Equipamento");
  stats().smithingLvl = 20;
  Start();
  Open("RefiningHolder");
  world.Advance(2.1, 10);
  // A negative quantity takes pieces out; removing both leaves nothing to refine.
  Add("Bronze Dagger", -2, "E0", "Equipamento");
  world.Advance(2.1, 10);
  EXPECT_EQ(Rows("RefiningList"), Names({"Bronze Shield +1"}));

  // Hidden, the list waits; shown again, it catches up at once.
  Open("SmithingHolder");
  Add("Bronze Shield", -2, "E2", "Equipamento");
  Add("Bronze Dagger", 2, "E0", "Equipamento");
  // Five seconds would cover two refreshes of a visible list, so the stale shield row below shows
  // that a hidden list does not refresh.
  world.Advance(5, 10);
  EXPECT_EQ(Rows("RefiningList"), Names({"Bronze Shield +1"}));
  Open("RefiningHolder");
  // Open runs a single 0.25 s frame, too short for the two-second refresh, so this change comes
  // from showing the list.
  EXPECT_EQ(Rows("RefiningList"), Names({"Bronze Dagger +1"}));
}

TEST_F(SmithyFixture, PickingARowDescribesTheRefinementAndStartsIt) {
  Add("Bronze Pickaxe +2", 3, "E23", "Equipamento", 2);
  stats().smithingLvl = 20;
  Start();
  Open("RefiningHolder");
  Click(world.Find("Bronze Pickaxe +3"));
  world.Step(0.25);
  auto* main = world.Find("RefinarDescriptionMainPanel");
  engine::SceneObject* p = main->FindChild("RefinarDescriptionPanel(Clone)");
  ASSERT_NE(p, nullptr);
  const AtributosItens& e23 = DefinicoesItens::equipamentos().at("E23");
  EXPECT_EQ(TextOf(p, "RefinarName"), "Bronze Pickaxe +3");
  EXPECT_EQ(TextOf(p, "RefinarLevel"), "6");  // the owned record's level (3 + 2), plus 1
  // Experience and gold are multiplied by the target grade, 3, not by the owned grade, 2.
  EXPECT_EQ(TextOf(p, "RefinarExp"), std::to_string(e23.exp * 3));
  EXPECT_EQ(TextOf(p, "RefinarGold"), std::to_string(2 * 3 * e23.gold));  // greed 10 doubles
  EXPECT_EQ(TextOf(p, "RefinarTime"), "14.5s");                           // 5 + (4.5 + 6) - 1
  // A refinement uses two pieces of the owned grade, listed one to a line with no break after the
  // last.
  EXPECT_EQ(TextOf(p, "RefinarReq"), "Bronze Pickaxe +2\r\nBronze Pickaxe +2");
  EXPECT_EQ(TextOf(p, "RefinarDescriptPanelTempoText"), MessagesTranslator::instance->GetMessage(31));
  EXPECT_EQ(TextOf(world.Find("ActionPanel"), "CurrentActionText"), MessagesTranslator::instance->GetMessage(29));
  // For a refinement the record keeps the new item's full name, whereas smelting and forging keep
  // the code; the player holds the code and target grade apart.
  EXPECT_EQ(stats().oQueEstavaMinerando, "Bronze Pickaxe +3");
  EXPECT_TRUE(player().refining);
  EXPECT_EQ(player().iCode, "E23");
  EXPECT_EQ(player().iMelhoria, 3);
}

// The icon's settings by kind and grade.
class IconTest : public ::testing::TestWithParam<std::tuple<const char*, int32_t>> {
 protected:
  // Built before each test body and destroyed after it, although the body never names it.
  GameWorld game;
};

TEST_P(IconTest, LayersFollowTheKindAndTheGrade) {
  const auto [code, g] = GetParam();
  auto icon = engine::SceneObject::Create("Icon");
  ItemIcon::AddElements(*icon, {{0, 0, 40, 40}, {0, 40, 40, 20}, {40, 0, 100, 20}});
  auto img = [&](size_t i) { return icon->Child(i)->GetComponent<engine::Image>(); };
  // Taken before Show, because up to grade 100 the glow's alpha must stay as AddElements left it.
  const engine::Color glowBefore = img(0)->color;
  ItemIcon::Show(*icon, code, g);
  const AtributosItens& c = DefinicoesItens::equipamentos().at(code);

  for (size_t i = 0; i < 6; ++i) EXPECT_NE(img(i)->picture, nullptr) << i;
  EXPECT_EQ(img(0)->picture, img(5)->picture);
  // Only the part above 100 feeds the glow: grade 150 gives 0.5, while grade 100 leaves it alone.
  if (g > 100)
    EXPECT_FLOAT_EQ(img(0)->color.a, static_cast<float>(g - 100) / 100.0f);
  else
    EXPECT_EQ(img(0)->color.a, glowBefore.a);
  // This alpha is not capped at one: grade 150 gives 1.5.
  EXPECT_FLOAT_EQ(img(1)->color.a, static_cast<float>(g) / 100.0f);
  EXPECT_EQ(img(1)->color.b, 0.0f);
  EXPECT_EQ(img(2)->color.r, c.color.r);
  EXPECT_EQ(img(2)->color.a, c.color.a);
  EXPECT_EQ(icon->Child(6)->GetComponent<engine::TextBase>()->text, g > 0 ? "+" + std::to_string(g) : "");
  EXPECT_EQ(icon->Child(7)->GetComponent<engine::TextBase>()->text, c.GetNome());

  const std::string tipo = c.tipo;
  EXPECT_EQ(icon->Child(0)->Shown(), tipo != "Tool");
  EXPECT_EQ(img(1)->drawType, tipo == "Tool" ? engine::DrawType::Simple : engine::DrawType::Filled);
  EXPECT_EQ(img(5)->drawType, tipo == "Tool" ? engine::DrawType::Simple : engine::DrawType::Filled);
  EXPECT_FLOAT_EQ(img(3)->fillAmount, tipo == "Tool" ? 0.475f : 0.5f);
  EXPECT_EQ(img(3)->fillOrigin, tipo == "Adaga" ? 3 : 0);
  // Daggers and shields share origin 3, tools use 2 and the remaining kinds use 1.
  EXPECT_EQ(img(4)->fillOrigin, tipo == "Adaga" || tipo == "Escudo" ? 3 : tipo == "Tool" ? 2 : 1);
  // Half a turn about y mirrors; z turns in the screen's plane.
  EXPECT_EQ(img(3)->flipX, tipo == "Adaga");
  EXPECT_EQ(icon->Child(3)->localRotation, tipo == "Adaga" ? 270.0f : 0.0f);
  EXPECT_EQ(img(4)->flipX, tipo == "Escudo");
  EXPECT_EQ(icon->Child(4)->localRotation, 0.0f);
}

// Twelve cases: four pieces at no grade, at 100, the last grade that leaves the glow alone, and at
// 150, past it.
INSTANTIATE_TEST_SUITE_P(KindsAndGrades, IconTest,
                         ::testing::Combine(::testing::Values("E0", "E1", "E2", "E23"),
                                            ::testing::Values(0, 100, 150)));
