// Equipping a pickaxe: the list, the slot, the record's bonuses, restoring the tool in use.

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/views/ControlInfField.h"
#include "game/views/CreateEquipsEquiped.h"
#include "tests/crafting/SmithyFixture.h"

using Names = std::vector<std::string>;

// Exercises the pickaxe list, the equipped slot, the inventory and the stats together. OpenList
// brings up the entries for the held tools; clicking one moves a unit into use, returns the tool
// it replaces and sets the bonuses. InSlot, Rows and Held then read the outcome from the scene and
// the inventory. Clicks on the list are followed by a step of 0.25 seconds before anything is
// read.
class EquipmentTest : public SmithyFixture {
 protected:
  // Reaches the list as a player does, through the holder screen and its button, so opening it
  // again also tests that the entries follow the inventory.
  void OpenList() {
    Open("EquipmentHolder");
    Click(world.Find("ChoosePickaxeButton"));
    world.Step(0.25);
  }
  engine::SceneObject* Slot() { return world.Find("EquippedSlot"); }
  // Reads the names of the tools built in the slot. Children already marked for destruction are
  // skipped, since they can still be attached after a swap, and a child counts as a tool's icon
  // only if it has eight or more children of its own.
  Names InSlot() {
    Names out;
    for (size_t i = 0; i < Slot()->ChildCount(); ++i)
      if (!Slot()->Child(i)->PendingDestroy() && Slot()->Child(i)->ChildCount() >= 8)
        out.push_back(Slot()->Child(i)->Name());
    return out;
  }
  int64_t Held(const std::string& n) { return inventario().qtdItem(n); }
};

TEST_F(EquipmentTest, EquippingAOverBSwapsThemAndClosesTheList) {
  Add("Bronze Pickaxe", 2, "E23", "Equipamento");
  // The last argument is the grade and has to agree with the "+1" in the name.
  Add("Iron Pickaxe +1", 1, "E24", "Equipamento", 1);
  Start();
  OpenList();
  EXPECT_EQ(Rows("EquipSelectList"), Names({"Bronze Pickaxe", "Iron Pickaxe +1"}));
  Click(world.Find("Bronze Pickaxe"));
  world.Step(0.25);
  EXPECT_EQ(stats().pickaxeEquipada, "Bronze Pickaxe");
  EXPECT_EQ(Held("Bronze Pickaxe"), 1);

  OpenList();
  // The full path picks the entry inside the list, whatever else in the scene may carry the same
  // name.
  Click(world.FindByPath(
      "Canvas/Overlays/EquipSelectPanel/EquipSelectBox/EquipSelectFrame/EquipSelectList/Iron Pickaxe +1"));
  world.Step(0.25);
  EXPECT_EQ(Held("Bronze Pickaxe"), 2);   // B is back
  EXPECT_EQ(Held("Iron Pickaxe +1"), 0);  // its last unit is in use: the entry is gone
  EXPECT_FALSE(inventario().equipamentoList.contains("Iron Pickaxe +1"));
  EXPECT_EQ(InSlot(), Names({"Iron Pickaxe +1"}));
  EXPECT_FALSE(world.Find("EquipSelectPanel")->Shown());
  // Grade +1 doubles the base bonuses of 3 and 2. The same pattern, base times grade plus one,
  // fits the Bronze Pickaxe +3 further down: 1 x 4 = 4.
  EXPECT_EQ(stats().forcaExtra, 3 * 2);
  EXPECT_EQ(stats().destrezaExtra, 2 * 2);
  // GetStatus adds the tool's bonus to the bought points: 10 + 6 = 16.
  EXPECT_EQ(stats().GetStatus("forca"), 10 + 6);
  EXPECT_EQ(ControlInfField::infField->texto, "Equipped: Iron Pickaxe +1");  // the feed says so
  // The list opened again has no entry for a tool no longer held.
  OpenList();
  EXPECT_EQ(Rows("EquipSelectList"), Names({"Bronze Pickaxe"}));
}

TEST_F(EquipmentTest, RestoringARefinedToolByNameBuildsTheSlotWithoutTouchingTheInventory) {
  // Only the name and the bonuses are set before Start, and the inventory stays empty, so the slot
  // has to be built from the name alone.
  stats().pickaxeEquipada = "Bronze Pickaxe +3";
  stats().forcaExtra = 4;
  stats().destrezaExtra = 4;
  Start();
  EXPECT_EQ(InSlot(), Names({"Bronze Pickaxe +3"}));
  engine::SceneObject* icon = Slot()->FindChild("Bronze Pickaxe +3");
  // The icon splits the name: the grade goes to one label and the plain name to another.
  EXPECT_EQ(TextOf(icon, "Refinement"), "+3");
  EXPECT_EQ(TextOf(icon, "ItemName"), "Bronze Pickaxe");
  EXPECT_EQ(inventario().equipamentoList.size(), 0u);
  EXPECT_EQ(stats().forcaExtra, 4);  // the restored bonuses stand
  // Replacing it returns it to the inventory under its name, grade and level.
  Add("Iron Pickaxe", 1, "E24", "Equipamento");
  OpenList();
  Click(world.Find("Iron Pickaxe"));
  world.Step(0.25);
  // The inventory never held this tool, so its grade of 3 and its level must be worked out again
  // when it is put back. A missing entry makes at() throw, which fails the test.
  const Equipamentos& back = inventario().equipamentoList.at("Bronze Pickaxe +3");
  EXPECT_EQ(back.quantidade, 1);
  EXPECT_EQ(back.melhoria, 3);
  EXPECT_EQ(back.level, 6);
  EXPECT_EQ(back.forca, 4);
}

TEST_F(EquipmentTest, RestoringAToolStillHeldLeavesItsUnitsAlone) {
  Add("Bronze Pickaxe", 2, "E23", "Equipamento");
  stats().pickaxeEquipada = "Bronze Pickaxe";
  Start();
  EXPECT_EQ(InSlot(), Names({"Bronze Pickaxe"}));
  // Clicking an entry takes a unit, 2 to 1 in the first test; restoring at the start must not take
  // one again.
  EXPECT_EQ(Held("Bronze Pickaxe"), 2);
  EXPECT_EQ(stats().forcaExtra, 1);
}

TEST_F(EquipmentTest, SoldToolsLeaveTheListAndABoughtOneComesBack) {
  Add("Bronze Pickaxe", 1, "E23", "Equipamento");
  Add("Iron Pickaxe", 1, "E24", "Equipamento");
  Add("Bronze Dagger", 1, "E0", "Equipamento");  // not a tool: never listed
  Start();
  OpenList();
  EXPECT_EQ(Rows("EquipSelectList"), Names({"Bronze Pickaxe", "Iron Pickaxe"}));
  // Closed by hand, because no entry was chosen to close it.
  world.Find("EquipSelectPanel")->SetShown(false);
  Add("Bronze Pickaxe", -1, "E23", "Equipamento");
  Add("Iron Pickaxe", -1, "E24", "Equipamento");
  OpenList();
  EXPECT_EQ(Rows("EquipSelectList"), Names{});
  EXPECT_TRUE(world.Find("NoPickaxesText")->Shown());
  world.Find("EquipSelectPanel")->SetShown(false);
  Add("Iron Pickaxe", 1, "E24", "Equipamento");
  OpenList();
  EXPECT_EQ(Rows("EquipSelectList"), Names({"Iron Pickaxe"}));
}

TEST_F(EquipmentTest, AnEntryWhoseToolWasSoldWhileShownTakesNothing) {
  Add("Bronze Pickaxe", 1, "E23", "Equipamento");
  Start();
  OpenList();
  // Keeps the entry of the open list. The sale on the next line leaves it on screen with nothing
  // behind it, and the click must then equip nothing.
  engine::SceneObject* entry = world.Find("Bronze Pickaxe");
  Add("Bronze Pickaxe", -1, "E23", "Equipamento");
  Click(entry);
  world.Step(0.25);
  EXPECT_EQ(stats().pickaxeEquipada, "");
  EXPECT_FALSE(inventario().equipamentoList.contains("Bronze Pickaxe"));  // no entry of -1 left behind
  EXPECT_EQ(Rows("EquipSelectList"), Names{});
}

TEST_F(EquipmentTest, ADeletedGameEmptiesTheSlotWhenItStartsAgain) {
  Add("Bronze Pickaxe", 1, "E23", "Equipamento");
  Start();
  OpenList();
  Click(world.Find("Bronze Pickaxe"));
  world.Step(0.25);
  ASSERT_EQ(InSlot(), Names({"Bronze Pickaxe"}));
  player().DeleteSave();
  // A second Start on the same scene, which still has the icon from the first run in its slot.
  Start();
  EXPECT_EQ(InSlot(), Names{});
  EXPECT_TRUE(world.Find("NoToolText")->Shown());
  // The tool in use goes with the save; it is not handed back to the inventory as a replaced one
  // is.
  EXPECT_EQ(inventario().equipamentoList.size(), 0u);
}

TEST_F(EquipmentTest, SetPickEquipadaTakesTheBonusesOfTheEntryOfThatName) {
  Add("Steel Pickaxe +1", 1, "E25", "Equipamento", 1);
  Start();
  stats().SetPickEquipada("Steel Pickaxe +1");
  EXPECT_EQ(stats().forcaExtra, 10);
  EXPECT_EQ(stats().destrezaExtra, 8);
  // No entry has this name. The name is stored all the same, while the bonuses stay at those of
  // the tool before it, 10 for forca.
  stats().SetPickEquipada("Nothing Held");
  EXPECT_EQ(stats().GetPickEquipada(), "Nothing Held");
  EXPECT_EQ(stats().forcaExtra, 10);
  stats().SetPickEquipada("");
  EXPECT_EQ(stats().forcaExtra, 0);
  EXPECT_EQ(stats().destrezaExtra, 0);
}
