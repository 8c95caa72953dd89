// What every smithy list and row shares, checked on each catalogue: rows follow the level
// both ways in catalogue order, and a row whose item the catalogue does not know does nothing.

#include <gtest/gtest.h>

#include "game/crafting/SetRefining.h"
#include "tests/crafting/SmithyFixture.h"

using Names = std::vector<std::string>;

TEST_F(SmithyFixture, EachCatalogueListUnlocksARowAtItsLevelAndDropsItBelow) {
  struct Step {
    int32_t level;
    Names rows;
  };
  struct Case {
    const char* holder;
    const char* list;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      // Iron is level 5.
      {"SmithingHolder", "SmithingList", {{4, {"B0"}}, {5, {"B0", "B1"}}, {4, {"B0"}}}},
      // The bronze shield is level 7; pieces unlocked later are appended in catalogue order.
      {"ForgingHolder",
       "ForgingList",
       {{4, {"E0", "E23", "E3"}},
        {6, {"E0", "E23", "E3", "E1", "E6"}},
        {7, {"E0", "E23", "E3", "E1", "E6", "E2"}},
        {4, {"E0", "E23", "E3"}}}},
  };
  stats().smithingLvl = 4;
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    for (const Step& s : c.steps) {
      stats().smithingLvl = s.level;
      Reopen(c.holder);
      EXPECT_EQ(Rows(c.list), s.rows) << "level " << s.level;
    }
  }
}

TEST_F(SmithyFixture, ARowOfAnItemTheCatalogueDoesNotKnowStartsNothing) {
  Add("Bronze Dagger", 2, "E0", "Equipamento");
  stats().smithingLvl = 20;
  Start();
  struct Case {
    const char* holder;
    const char* row;
    const char* mainPanel;
  };
  const Case cases[] = {{"SmithingHolder", "B0", "BarDescriptionMainPanel"},
                        {"ForgingHolder", "E0", "EquipamentoDescriptionMainPanel"},
                        {"RefiningHolder", "Bronze Dagger +1", "RefinarDescriptionMainPanel"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    Open(c.holder);
    engine::SceneObject* row = world.Find(c.row);
    ASSERT_NE(row, nullptr);
    if (auto* s = row->GetComponent<SetRefining>())
      s->setItemCode("E99");
    else
      row->SetName("E99");
    Click(row);
    world.Advance(2.5, 10);                                // the rows' own refreshes pass over it too
    EXPECT_EQ(world.Find(c.mainPanel)->ChildCount(), 2u);  // only its title and hint
    EXPECT_FALSE(player().smithing || player().forging || player().refining);
    EXPECT_EQ(stats().oQueEstavaMinerando, "");
  }
}
