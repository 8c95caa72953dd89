// The inventory: adding and removing, slot order, kinds, bonuses and the listing order.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/storage/Json.h"
#include "game/rules/DefinicoesItens.h"
#include "tests/support/GameFixture.h"

namespace {

// Exercises the player's inventory, which keeps ores, bars and equipment in three SlotMaps keyed
// by name. addItem is the way in and out: it picks the map by kind, adds a signed quantity and
// drops a record that falls to zero or below. rearangeList joins the three groups into one list
// ordered by level, with a fixed result for ties and a log line per exchange, which is checked
// against a literal copy of the procedure. The last tests cover SlotMap itself and the version
// numbers that let a view tell whether anything may have changed.
class Inventory : public GameFixture {
 protected:
  std::string ore(const std::string& code) { return DefinicoesItens::ores().at(code).GetNome(); }
  std::string bar(const std::string& code) { return DefinicoesItens::barras().at(code).GetNome(); }
  template <class Map>
  static std::vector<std::string> names(const Map& map) {
    std::vector<std::string> out;
    for (const auto& [name, record] : map) out.push_back(name);
    return out;
  }
};

TEST_F(Inventory, ARecordThatDropsToZeroOrBelowIsRemoved) {
  NewInventario& inv = inventario();
  EXPECT_TRUE(inv.addItem(ore("M0"), 5, "M0", "Minerio", 0));
  EXPECT_EQ(inv.qtdItem(ore("M0")), 5);
  EXPECT_EQ(inv.oresList.at(ore("M0")).level, 1);
  EXPECT_EQ(inv.oresList.at(ore("M0")).key, "M0");
  EXPECT_TRUE(inv.addItem(ore("M0"), -5, "M0", "Minerio", 0));
  EXPECT_FALSE(inv.oresList.contains(ore("M0")));
  inv.addItem(bar("B1"), 2, "B1", "Barra", 0);
  // 2 - 3 gives -1, and the record goes just as it does at exactly zero; no debt is kept, and the
  // quantity reads 0 afterwards.
  inv.addItem(bar("B1"), -3, "B1", "Barra", 0);
  EXPECT_TRUE(inv.barrasList.empty());
  EXPECT_EQ(inv.qtdItem(bar("B1")), 0);
  EXPECT_EQ(inv.qtdItem("Nothing Held"), 0);
}

TEST_F(Inventory, KindNoneFindsTheMapThatHoldsTheName) {
  NewInventario& inv = inventario();
  inv.addItem(bar("B2"), 4, "B2", "Barra", 0);
  // With the kind "none" the map is found by name, so the 3 joins the 4 bars already held. A name
  // that no map holds gives nothing to add to: that call fails and logs the name.
  EXPECT_TRUE(inv.addItem(bar("B2"), 3, "", "none", 0));
  EXPECT_EQ(inv.barrasList.at(bar("B2")).quantidade, 7);
  EXPECT_TRUE(inv.oresList.empty());

  engine::log::ClearLines();
  EXPECT_FALSE(inv.addItem("Unheld Thing", 3, "M0", "none", 0));
  EXPECT_TRUE(engine::log::Contains("Unheld Thing"));
  EXPECT_EQ(inv.qtdItem("Unheld Thing"), 0);
  EXPECT_TRUE(inv.addItem("Anything", 3, "M0", "Gem", 0));  // an unknown kind changes nothing
  EXPECT_EQ(inv.qtdItem("Anything"), 0);
}

TEST_F(Inventory, EquipmentTakesItsBonusesFromTheCatalogueTimesGradePlusOne) {
  NewInventario& inv = inventario();
  // The bonuses are the catalogue's times grade + 1: the Steel Pickaxe at grade 2 has 15 and 12,
  // which is 5 and 4 times 3. At grade 0 they are the plain catalogue values.
  const struct {
    const char* code;
    const char* nome;
    int32_t grade, level, forca, destreza;
  } rows[] = {
      {"E25", "Steel Pickaxe +2", 2, 20, 15, 12},
      {"E23", "Bronze Pickaxe", 0, 3, 1, 1},
      {"E24", "Iron Pickaxe +1", 1, 9, 6, 4},
      {"E0", "Bronze Dagger +3", 3, 4, 0, 0},
  };
  for (const auto& r : rows) {
    inv.addItem(r.nome, 2, r.code, "Equipamento", r.grade);
    const Equipamentos& e = inv.equipamentoList.at(r.nome);
    EXPECT_EQ(e.getMelhoria(), r.grade) << r.nome;
    EXPECT_EQ(e.getLvl(), r.level) << r.nome;
    EXPECT_EQ(e.GetForca(), r.forca) << r.nome;
    EXPECT_EQ(e.GetDestreza(), r.destreza) << r.nome;
    EXPECT_EQ(e.getKey(), r.code);
  }
  inv.addItem("Steel Pickaxe +2", 1, "E25", "Equipamento", 7);  // the grade is for new records only
  EXPECT_EQ(inv.equipamentoList.at("Steel Pickaxe +2").melhoria, 2);
  EXPECT_EQ(inv.qtdItem("Steel Pickaxe +2"), 3);
}

TEST_F(Inventory, ANewEntryTakesTheMostRecentlyFreedSlot) {
  NewInventario& inv = inventario();
  for (const char* n : {"A", "B", "C", "D"}) inv.addItem(n, 1, "M0", "Minerio", 0);
  // A removed entry leaves its slot free, and walking the map follows the slots, not the order of
  // adding. Freed in the order B, D, the slots are reused from the last: E goes where D was, which
  // is why it comes after C.
  inv.addItem("B", -1, "M0", "Minerio", 0);
  inv.addItem("D", -1, "M0", "Minerio", 0);
  inv.addItem("E", 1, "M0", "Minerio", 0);  // D's slot
  EXPECT_EQ(names(inv.oresList), (std::vector<std::string>{"A", "C", "E"}));
  inv.addItem("C", -1, "M0", "Minerio", 0);
  inv.addItem("F", 1, "M0", "Minerio", 0);  // C's slot, freed after B's
  inv.addItem("G", 1, "M0", "Minerio", 0);  // B's slot
  inv.addItem("H", 1, "M0", "Minerio", 0);  // a new slot at the end
  // Slot by slot: A never moved, G sits in B's slot, F in C's, E in D's, and H was added once no
  // freed slot was left.
  EXPECT_EQ(names(inv.oresList), (std::vector<std::string>{"A", "G", "F", "E", "H"}));
  EXPECT_EQ(inv.oresList.size(), 5u);
}

TEST_F(Inventory, TheListingOrdersEachGroupByLevelOresFirst) {
  NewInventario& inv = inventario();
  EXPECT_TRUE(inv.rearangeList().empty());
  inv.addItem("Bronze Dagger", 1, "E0", "Equipamento", 0);
  inv.addItem("Iron Shield", 1, "E5", "Equipamento", 0);
  inv.addItem("Bronze Sword", 1, "E1", "Equipamento", 0);
  EXPECT_EQ(inv.rearangeList(), (std::vector<std::string>{"Bronze Dagger", "Bronze Sword", "Iron Shield"}));

  // Put into the map directly, because addItem is given no level and the test needs ones of its
  // own choosing, here in falling order.
  inv.oresList.insert("five", Ores("five", "M0", 1, 5));
  inv.oresList.insert("three", Ores("three", "M0", 1, 3));
  inv.oresList.insert("one", Ores("one", "M0", 1, 1));
  inv.addItem(bar("B11"), 1, "B11", "Barra", 0);
  inv.addItem(bar("B0"), 1, "B0", "Barra", 0);
  // The groups are ordered separately and then joined, so levels are not compared between an ore,
  // a bar and a piece of equipment.
  EXPECT_EQ(inv.rearangeList(), (std::vector<std::string>{"one", "three", "five", bar("B0"), bar("B11"),
                                                          "Bronze Dagger", "Bronze Sword", "Iron Shield"}));
}

TEST_F(Inventory, TiesStayWhereTheExchangesLeaveThemAndEachExchangeIsLogged) {
  NewInventario& inv = inventario();
  inv.oresList.insert("a", Ores("a", "M0", 1, 3));
  inv.oresList.insert("b", Ores("b", "M0", 1, 1));
  inv.oresList.insert("c", Ores("c", "M0", 1, 3));
  inv.oresList.insert("d", Ores("d", "M0", 1, 1));
  engine::log::ClearLines();
  // The scan meets a(3), b(1), c(3), d(1). b changes places with a, giving b, a; then c and d join
  // behind. At place 1, d changes places with a, giving b, d, c, a. So c ends up ahead of a,
  // although a came first and their levels are equal.
  EXPECT_EQ(inv.rearangeList(), (std::vector<std::string>{"b", "d", "c", "a"}));
  EXPECT_EQ(engine::log::Lines(),
            (std::vector<std::string>{"0: Entrou para trocar o item: b __ a", "1: Entrou para trocar o item: d __ a"}));
}

// The listing procedure word for word: every exchange starts the scan over from the top,
// names join the list as the scan first meets them.
template <class Record>
void LiteralListing(const SlotMap<Record>& map, std::vector<std::string>& out, std::vector<std::string>& lines) {
  std::vector<std::string> l;
  size_t i = 0;
  while (i < map.size()) {
    bool exchanged = false;
    for (const auto& [n, r] : map) {
      auto at = std::find(l.begin(), l.end(), n);
      if (at == l.end()) at = l.insert(l.end(), n);
      const size_t p = static_cast<size_t>(at - l.begin());
      // l[i] exists whenever this is read: at i = 0 the first name has just joined, and i grows
      // only after a full scan has listed every name. Only a strictly lower level from further
      // back is exchanged, so ties are left alone and places already settled are not disturbed.
      if (r.level < map.at(l[i]).level && p > i) {
        lines.push_back(std::to_string(i) + ": Entrou para trocar o item: " + n + " __ " + l[i]);
        std::swap(l[i], l[p]);
        // Starting over repeats the scan from the map's first entry, and the flag keeps i from
        // being raised below, so place 0 is looked at again.
        i = 0;
        exchanged = true;
        break;
      }
    }
    if (!exchanged) ++i;
  }
  // Appends, so calls for several maps in turn build one joined list.
  out.insert(out.end(), l.begin(), l.end());
}

TEST_F(Inventory, TheListingMatchesTheLiteralProcedureOnRandomInventories) {
  // The fixed seed gives the same 400 inventories in each run, so a failing round can be repeated.
  std::mt19937 rng(2);
  // The exchanges log a great many lines; the copy on standard error is switched off for the
  // rounds and on again at the end.
  engine::log::SetStderr(false);
  for (int round = 0; round < 400; ++round) {
    PlayerStats::newInventario = std::make_unique<NewInventario>();
    // Fetched anew in each round, since the line above destroys the inventory that an earlier
    // reference pointed to.
    NewInventario& inv = inventario();
    const int n = static_cast<int>(rng() % 60);
    // A spread of 1 makes the levels that are drawn from it all 0, so such a group is nothing but
    // ties.
    const int spread = 1 + static_cast<int>(rng() % 30);  // small spreads make many ties
    const bool descending = rng() % 5 == 0;               // the most exchanges there can be
    for (int k = 0; k < n; ++k) {
      const std::string name = "item " + std::to_string(k);
      const int32_t level = descending ? n - k : static_cast<int32_t>(rng() % spread);
      switch (rng() % 3) {
        case 0:
          inv.oresList.insert(name, Ores(name, "M0", 1, level));
          break;
        case 1:
          inv.barrasList.insert(name, Barras(name, "B0", 1, level));
          break;
        default:
          inv.equipamentoList.insert(name, Equipamentos(name, "E0", 1, level, 0));
          break;
      }
      // May name an item that went into another map or is already gone; erase then does nothing.
      // When it does hit, the next ore takes the freed slot, so the map's order differs from the
      // order of adding.
      if (rng() % 6 == 0) inv.oresList.erase("item " + std::to_string(rng() % (k + 1)));  // freed slots
    }
    std::vector<std::string> want, wantLines;
    // Ores, bars, then equipment: the order in which rearangeList joins its groups, and so also
    // the order of the log lines.
    LiteralListing(inv.oresList, want, wantLines);
    LiteralListing(inv.barrasList, want, wantLines);
    LiteralListing(inv.equipamentoList, want, wantLines);
    // Cleared right before the call, so that the lines compared come from this listing alone.
    engine::log::ClearLines();
    ASSERT_EQ(inv.rearangeList(), want) << "round " << round;
    // The lines have to match as well as the names: a quicker way of sorting would still have to
    // report the same exchanges in the same order.
    ASSERT_EQ(engine::log::Lines(), wantLines) << "round " << round;
  }
  engine::log::SetStderr(true);
}

TEST_F(Inventory, RecordsStoreTheirMembersInOrder) {
  EXPECT_EQ(engine::json::ToText(Ores("Copper", "M0", 12, 1)),
            R"({"nome":"Copper","key":"M0","quantidade":12,"level":1})");
  // A quantity below zero is written as it is; dropping such a record is addItem's work, not the
  // record's.
  EXPECT_EQ(engine::json::ToText(Barras("Iron Bar", "B1", -2, 5)),
            R"({"nome":"Iron Bar","key":"B1","quantidade":-2,"level":5})");
  // The constructor applies the grade: level 18 at grade 1 is stored as 19, and the bonuses 5 and
  // 4 are doubled to 10 and 8.
  const Equipamentos pick("Steel Pickaxe +1", "E25", 3, 18, 1);
  const std::string text = engine::json::ToText(pick);
  EXPECT_EQ(
      text,
      R"({"nome":"Steel Pickaxe +1","key":"E25","quantidade":3,"level":19,"melhoria":1,"forca":10,"destreza":8})");
  // A stored record keeps its stored bonuses.
  const auto back = engine::json::FromText<Equipamentos>(
      R"({"nome":"X","key":"E25","quantidade":1,"level":99,"melhoria":1,"forca":1,"destreza":2})");
  ASSERT_TRUE(back);
  EXPECT_EQ(back->level, 99);
  EXPECT_EQ(back->forca, 1);
}

TEST(SlotMap, LookupInsertAndErase) {
  SlotMap<int> map;
  EXPECT_TRUE(map.insert("x", 1));
  // Inserting a name already held is refused and keeps the first value, so this is not a way to
  // overwrite.
  EXPECT_FALSE(map.insert("x", 2));
  EXPECT_EQ(map.at("x"), 1);
  EXPECT_FALSE(map.erase("y"));
  EXPECT_TRUE(map.erase("x"));
  EXPECT_EQ(map.find("x"), nullptr);
  // at throws for a missing name where find returns null.
  EXPECT_THROW(map.at("x"), std::out_of_range);
  EXPECT_TRUE(map.empty());
  EXPECT_TRUE(map.insert("z", 3));
  EXPECT_EQ(map.begin()->first, "z");
  map.clear();
  EXPECT_EQ(map.begin(), map.end());
}

// A view that kept a version may trust an unchanged one: every access that can write moves
// it (even one that finds nothing, or changes nothing in the end), reading does not, and no
// two maps, copies or moves share one.
TEST(SlotMap, EveryAccessThatMayWriteMovesTheVersionAndReadingDoesNot) {
  SlotMap<int> map;
  map.insert("a", 1);
  map.insert("b", 2);
  // The same map through a const reference, which selects the reading overloads; called on map
  // itself, find, at and the walk count as writes because they hand out access that can write.
  const SlotMap<int>& view = map;
  // The rows run in order on one map and lean on each other: "c" is inserted, renamed to "d" and
  // then erased.
  const struct {
    const char* what;
    std::function<void()> access;
    bool writes;
  } rows[] = {
      {"const find", [&] { (void)view.find("a"); }, false},
      {"const at", [&] { (void)view.at("a"); }, false},
      {"const walk",
       [&] {
         for ([[maybe_unused]] const auto& e : view) {
         }
       },
       false},
      {"contains, size", [&] { (void)(map.contains("a") + map.size() + map.empty()); }, false},
      {"insert of a name held", [&] { map.insert("a", 9); }, false},
      {"erase of a name not held", [&] { map.erase("zz"); }, false},
      {"rename to a name held", [&] { map.rename("a", "b"); }, false},
      {"find", [&] { *map.find("a") += 1; }, true},
      {"find of a name not held", [&] { (void)map.find("zz"); }, true},
      {"at", [&] { map.at("b") += 1; }, true},
      {"walk",
       [&] {
         for (auto& e : map) e.second += 1;
       },
       true},
      {"insert", [&] { map.insert("c", 3); }, true},
      {"rename", [&] { map.rename("c", "d"); }, true},
      {"erase", [&] { map.erase("d"); }, true},
      {"assignment", [&] { map = SlotMap<int>(view); }, true},
      {"clear", [&] { map.clear(); }, true},
  };
  for (const auto& row : rows) {
    // Compared for any difference, not for growth, since all a view needs is to see that its
    // number no longer matches.
    const uint64_t before = map.Version();
    row.access();
    EXPECT_EQ(map.Version() != before, row.writes) << row.what;
  }
  SlotMap<int> copy(map);
  // The copy holds equal entries but has its own number, so a view cannot take one map for the
  // other.
  EXPECT_NE(copy.Version(), map.Version());
  const uint64_t copied = copy.Version();
  SlotMap<int> moved(std::move(copy));
  EXPECT_NE(moved.Version(), copied);
  EXPECT_NE(copy.Version(), copied);  // the map moved from holds other entries now
}

TEST_F(Inventory, TheInventorysVersionMovesWithEachMapAndANewInventoryStartsPastTheOld) {
  NewInventario& inv = inventario();
  uint64_t last = inv.Version();
  for (const char* tipo : {"Minerio", "Barra", "Equipamento"}) {
    // The first letter of the kind picks a code from the matching catalogue: M0, B0 or E0.
    inv.addItem(tipo, 1, tipo[0] == 'M' ? "M0" : tipo[0] == 'B' ? "B0" : "E0", tipo, 0);
    EXPECT_GT(inv.Version(), last) << tipo;
    last = inv.Version();
  }
  // One bar held plus the three names listed make 4. The version must stay put across both calls,
  // so a listing does not count as a change.
  EXPECT_EQ(inv.qtdItem("Barra") + static_cast<int64_t>(inv.rearangeList().size()), 4) << "reads";
  EXPECT_EQ(inv.Version(), last);
  const NewInventario fresh;
  // An empty inventory made later still has the higher version, so a view that kept the old number
  // notices when the inventory is replaced.
  EXPECT_GT(fresh.Version(), last);
}

}  // namespace
