// The slot manager: placing records in slots, keeping them in step, all deposits at once,
// the reset, and what it stores when.

#include "engine/platform/Log.h"
#include "engine/ui/VerticalList.h"
#include "game/mining/ManageActionBoxesBuy.h"
#include "game/session/Player.h"
#include "tests/mining/MiningFixture.h"

class Slots : public MiningFixture {};

TEST_F(Slots, TwoSlotsShowTheFirstTwoOfThreeRecordsAndResearchFindsTheThird) {
  StartWith({Copper("a", 40), Copper("b", 40), Copper("c", 40)}, 2);
  // The buy box comes on top of the slot count: two slots make three boxes, with the buy box last.
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"deposit", "deposit", "buy"}));
  EXPECT_EQ(list().Child(0)->Name(), "Box -- 0");
  EXPECT_EQ(list().Child(2)->Name(), "Box -- 2");
  EXPECT_EQ(manager().instantiatedActions, (std::vector<std::string>{"a", "b"}));
  // The third record found no slot, and the cleared flag marks it as still waiting to be placed.
  EXPECT_FALSE(records().at(2).instanciado);

  // Empty the first deposit: its box goes to the top with a research box, which places
  // the waiting record rather than the new one.
  ManageActions& first = *workers().at(0);
  // The worker and its record each hold a count, and a tick lowers both. Setting only the worker
  // to 1 would leave the record at 39 after the tick, so it would stay in the list.
  first.oreRemaining = 1;
  records()[0].quantidade = 1;
  first.SetDoingAction();
  world.Step(1.0 / 64);
  world.Step(1.0 / 64);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"research", "deposit", "buy"}));
  Click(*list().Child(0)->FindChild("ResearchBox"));
  world.Step(1.0 / 64);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"deposit", "deposit", "buy"}));
  // Codes stand in the order of placing, so c follows b here although its box is the upper one.
  EXPECT_EQ(manager().instantiatedActions, (std::vector<std::string>{"b", "c"}));
  EXPECT_EQ(records().size(), 3u);  // a went at 0; b, c and the new one remain
  EXPECT_EQ(workers().at(0)->uniqueCode, "c");
}

// A deposit placed by research sits above those placed before it, and a list may be filled
// by other means than the manager: a language switch renames every title all the same.
TEST_F(Slots, ALanguageSwitchRenamesEveryDepositTitleWhereverItWasPlaced) {
  // The second slot holds iron, so that the titles differ and a mix-up would show. After the
  // research the boxes read c, b while the placed codes read b, c; renaming by the order of
  // placing would swap Cobre and Ferro.
  StartWith({Copper("a", 40), IndividualActionStats("b", "M1", "Iron", 40, 1, 1), Copper("c", 40)}, 2);
  ManageActions& first = *workers().at(0);
  first.oreRemaining = 1;
  records()[0].quantidade = 1;
  first.SetDoingAction();
  world.Step(1.0 / 64);
  world.Step(1.0 / 64);
  Click(*list().Child(0)->FindChild("ResearchBox"));
  world.Step(1.0 / 64);
  ASSERT_EQ(workers().at(0)->uniqueCode, "c");
  // A list of the manager's own shape, with a worker it never placed.
  engine::SceneObject& handList = world.CreateObject("HandList");
  engine::SceneObject& panel = handList.CreateChild("Panel");
  ManageActions& byHand = panel.AddComponent<ManageActions>();
  // The new title has to come from this key, since no record stands behind the worker.
  byHand.SetOreKey("M1");
  byHand.title = &panel.CreateChild("Title").AddComponent<engine::Text>();
  world.CreateObject("HandArea").AddComponent<ManageActionBoxes>().actionPanel = handList;

  stats().SetLanguage("pt_br");
  std::vector<std::string> titles;
  // workers() looks only under DepositList, so the worker made by hand is checked separately
  // below.
  for (ManageActions* w : workers()) titles.push_back(w->title->text);
  EXPECT_EQ(titles, (std::vector<std::string>{"Cobre", "Ferro"}));
  EXPECT_EQ(byHand.title->text, "Ferro");
}

TEST_F(Slots, ThreeSlotsWithOneRecordPutTwoResearchBoxesAboveIt) {
  StartWith({Copper("a", 40)}, 3);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"research", "research", "deposit", "buy"}));
  // The numbers in the names do not follow the position: the top box is 2 while the buy box at the
  // bottom is 3.
  EXPECT_EQ(list().Child(0)->Name(), "Box -- 2");
  EXPECT_EQ(list().Child(3)->Name(), "Box -- 3");
  EXPECT_EQ(list().Child(0)->Child(0)->Name(), "ResearchBox");
}

TEST_F(Slots, RecordsLoseOreDownToZeroAndGoAtZero) {
  struct Case {
    int64_t remove;
    size_t left;
    int64_t quantity;
  };
  StartWith({});
  // From 5 ore, taking 3 leaves 2, taking 5 leaves exactly 0, and taking 7 would go below; the
  // last two both remove the record. The quantity is not read when no record is left.
  for (const Case c : {Case{3, 1, 2}, Case{5, 0, 0}, Case{7, 0, 0}}) {
    records() = {Copper("a", 5)};
    // The records are put in by hand, so the list of placed codes must be set to match; a record
    // that goes must take its code with it.
    manager().instantiatedActions = {"a"};
    manager().RemoveOreRemainingFromActionStats(c.remove, "a");
    ASSERT_EQ(records().size(), c.left) << c.remove;
    if (c.left) {
      EXPECT_EQ(records()[0].quantidade, c.quantity);
    }
    EXPECT_EQ(manager().instantiatedActions.size(), c.left);
  }
  // No record has this code, and the list is empty by now; both calls must simply return.
  manager().RemoveOreRemainingFromActionStats(1, "nobody");
  manager().SetOfflineInfOnDeposit(1, 2, 3, true, "nobody");
}

TEST_F(Slots, ADepositsSecondReachesItsRecordsWhateverWasDoneToTheListBetween) {
  StartWith({});
  // Records of one code all pay, in list order, until one runs dry and goes.
  records() = {Copper("x", 9), Copper("a", 5), Copper("b", 9), Copper("a", 2), Copper("a", 9)};
  // The first a goes from 5 to 2, the second from 2 to below zero and is removed, and the third
  // keeps its 9. What remains is x, a with 2, b, a with 9.
  manager().RemoveOreRemainingFromActionStats(3, "a");
  ASSERT_EQ(records().size(), 4u);
  EXPECT_EQ(records()[1].quantidade, 2);
  EXPECT_EQ(records()[2].uniqueCode, "b");
  EXPECT_EQ(records()[3].quantidade, 9) << "the search stops at the record that ran dry";
  // The list changed under the manager at the same length: the new codes are found.
  records() = {Copper("c", 9), Copper("d", 9), Copper("e", 9), Copper("f", 9)};
  // Positions remembered from the old list would be wrong now, and comparing lengths would not
  // reveal it. The code has to be matched against the record itself: e drops from 9 to 5.
  manager().RemoveOreRemainingFromActionStats(4, "e");
  manager().SetOfflineInfOnDeposit(7, 8, 9, false, "f");
  EXPECT_EQ(records()[2].quantidade, 5);
  EXPECT_EQ(records()[3].ops, 7);
  manager().DropRecord("c");
  ASSERT_EQ(records().size(), 3u);
  // Dropping c moved d from index 1 to 0, so this call must find it at its new place and leave 9 -
  // 1 = 8.
  manager().RemoveOreRemainingFromActionStats(1, "d");
  EXPECT_EQ(records()[0].quantidade, 8);
}

TEST_F(Slots, MineAllTwiceLeavesEveryDepositAsItWas) {
  StartWith({Copper("a", 40), Copper("b", 40)}, 2);
  workers().at(0)->SetDoingAction();
  Click(*world.FindByPath("MineAll"));
  // The button flips each deposit by itself instead of switching all of them on: the one that was
  // mining stops and the idle one starts. That is why a second press restores the mixed state.
  EXPECT_EQ((std::pair{workers().at(0)->doingAction, workers().at(1)->doingAction}), (std::pair{false, true}));
  Click(*world.FindByPath("MineAll"));
  EXPECT_EQ((std::pair{workers().at(0)->doingAction, workers().at(1)->doingAction}), (std::pair{true, false}));
}

TEST_F(Slots, TheResetEmptiesTheRecordsEvenWithTheSameSlotCount) {
  StartWith({Copper("a", 40)}, 1);
  // The list is scrolled away from the top first, so that the check for 0 below proves that the
  // reset moved it.
  list().GetComponent<engine::VerticalList>()->scroll = 40;
  for (engine::SceneObject* top : world.Roots()) top->Broadcast("ResetActionBoxes");
  world.Step(1.0 / 64);
  EXPECT_TRUE(records().empty());
  EXPECT_TRUE(manager().instantiatedActions.empty());
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"research", "buy"}));
  EXPECT_EQ(list().GetComponent<engine::VerticalList>()->scroll, 0);
  world.Send(engine::AppEvent::Pause);
  // The pause writes the emptied list, so the deposit stored before the start cannot return on the
  // next load.
  EXPECT_EQ(store().GetString("actionStats"), R"({"jsonList":[]})");
}

TEST_F(Slots, BuyingWithExactlyThePriceAddsAResearchSlotAndTheNextPrice) {
  StartWith({}, 1);
  engine::SceneObject& buy = *world.Find("BuyButton");
  // With one slot the price is 100: 99 must buy nothing, and exactly 100 must be enough and leave
  // 0.
  stats().gold = 99;
  Click(buy);
  EXPECT_EQ(stats().quantidadeDeActionSlots, 1);
  stats().gold = 100;
  Click(buy);
  Click(buy);  // the box is sold: a second press in the same frame buys nothing more
  EXPECT_EQ(stats().gold, 0u);
  EXPECT_EQ(stats().quantidadeDeActionSlots, 2);
  world.Step(1.0 / 64);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"research", "research", "buy"}));
  EXPECT_EQ(list().Child(2)->Name(), "Box -- 2");
  EXPECT_EQ(TextOf(*world.Find("CostToBuyText")), "1000");
}

// The price is 10 to the power of slots + 1, held in a float. Up to 10^10 these powers are exact,
// since 5^10 fits in 24 bits; 5^11 does not, so 10^11 becomes the nearest float, 99999997952.
// Computing in double or in integers would change the price for ten slots.
TEST_F(Slots, SlotPricesGrowTenfoldInSinglePrecision) {
  const std::pair<int32_t, int64_t> prices[] = {{1, 100},     {2, 1000},        {3, 10000},       {4, 100000},
                                                {5, 1000000}, {9, 10000000000}, {10, 99999997952}};
  for (auto [slots, price] : prices) EXPECT_EQ(ManageActionBoxesBuy::PriceFor(slots), price) << slots;
}

TEST_F(Slots, ARestoredDepositKeepsItsAutoSellChoice) {
  IndividualActionStats kept = Copper("a", 40);
  // The flag says that the record was placed before. Only then does its stored choice count; the
  // other record has no such flag and starts out selling.
  kept.instanciado = true;
  kept.autosell = false;
  StartWith({kept, Copper("b", 40)}, 2);
  EXPECT_FALSE(workers().at(0)->autoSell);
  EXPECT_TRUE(workers().at(1)->autoSell);  // never placed: sells
  EXPECT_FALSE(world.Find("DepositAutoSellCheck")->Shown());
}

TEST_F(Slots, ARecordOfAnUnknownOreIsKeptButNeitherShownNorSettled) {
  IndividualActionStats odd("x", "M99", "Mystery", 50, 1, 1);
  // The rates are set so that the settlement at the start would have something to pay if it
  // accepted this ore.
  odd.SetOGEA(1, 1, 1, true);
  // Lines logged earlier are cleared, so the match below can only come from this start.
  engine::log::ClearLines();
  StartWith({odd, Copper("a", 40)}, 1);
  EXPECT_TRUE(engine::log::Contains("\"M99\""));
  // The unknown record comes first in the list but must not use up the only slot, which goes to a.
  EXPECT_EQ(workers().size(), 1u);
  EXPECT_EQ(workers().at(0)->uniqueCode, "a");
  world.Send(engine::AppEvent::Pause);
  auto stored = store().GetString("actionStats");
  // Each record is stored as JSON text inside a JSON string, hence the escaped quotes in the
  // search. The quantity is still 50, so neither settlement nor saving touched it.
  EXPECT_NE(stored.find(R"(\"oreKey\":\"M99\",\"nome\":\"Mystery\",\"quantidade\":50)"), std::string::npos) << stored;
}

class Saving : public MiningFixture {};

TEST_F(Saving, NothingIsWrittenBeforeTheRecordsAreRestored) {
  // Start is never pressed here, so the manager holds no records while the store has one. Saving
  // on pause, resume or scene change would replace the stored deposit with an empty list.
  store().SetString("actionStats", ActionStats::ToStoredText({Copper("a", 40)}));
  const std::string before = store().GetString("actionStats");
  world.Send(engine::AppEvent::Pause);
  world.Send(engine::AppEvent::Resume);
  ReloadScene();
  EXPECT_EQ(store().GetString("actionStats"), before);
}

TEST_F(Saving, APauseStoresTheListWithTheRestOfTheGame) {
  StartWith({Copper("a", 40)});
  ManageActions& w = *workers().at(0);
  w.SetDoingAction();
  world.Step(1.0 / 64);
  world.Send(engine::AppEvent::Pause);
  // One tick has run, so 39 of the 40 ore are left, and the rates are those published at the
  // start.
  EXPECT_EQ(store().GetString("actionStats"),
            R"({"jsonList":["{\"uniqueCode\":\"a\",\"oreKey\":\"M0\",\"nome\":\"Copper\",\"quantidade\":39,)"
            R"(\"dificuldade\":1,\"modificadorXP\":1,\"instanciado\":true,\"ops\":1,\"gps\":1,\"eps\":1,)"
            R"(\"autosell\":true}"]})");
  // The gold from that same tick is in the same save; storing only one of the two would lose ore
  // or pay it twice on the next load.
  EXPECT_NE(store().GetString("jsonStats").find(R"("gold":1,)"), std::string::npos);
}

TEST_F(Saving, ADeletedGamesDepositsDoNotComeBack) {
  StartWith({Copper("a", 40)});
  world.Find("Player")->Broadcast("DeleteSave");
  world.Step(1.0 / 64);
  EXPECT_TRUE(records().empty());
  EXPECT_TRUE(workers().empty());
  // Leaving the scene must not write the deposits back after the deletion.
  ReloadScene();
  EXPECT_EQ(store().GetString("actionStats"), "");
}

TEST_F(Saving, TheAutosaveStoresTheListToo) {
  StartWith({Copper("a", 40)});
  // The record is changed directly and its worker is not mining, so the stored 12 can only come
  // from the autosave, which must fall due within the next 31 seconds.
  records()[0].quantidade = 12;
  world.Advance(31);
  EXPECT_NE(store().GetString("actionStats").find(R"(\"quantidade\":12,)"), std::string::npos);
}

TEST_F(Saving, AGameReplacedByAnotherLeavesNoDepositsBehind) {
  StartWith({Copper("a", 40)});
  for (engine::SceneObject* top : world.Roots()) top->Broadcast("DeleteSave");
  // The records are gone at once, before another frame runs, so the scene change that follows
  // finds nothing to store.
  EXPECT_TRUE(records().empty());
  world.LoadSceneNow("MainScene");
  EXPECT_EQ(store().GetString("actionStats"), "");
}
