// The deposit worker: ticks, auto-sell, rates, the difficulty display and closing.

#include "engine/ui/Image.h"
#include "game/rules/DefinicoesItens.h"
#include "game/views/ControlInfField.h"
#include "tests/mining/MiningFixture.h"

class Worker : public MiningFixture {
 protected:
  // Starts the scene with one copper deposit in one slot. The returned reference is good only
  // while the deposit lasts: a worker that runs dry is destroyed at the end of the frame.
  ManageActions& StartOne(int64_t qtd, float dif = 1, float mxp = 1) {
    StartWith({Copper("a", qtd, dif, mxp)});
    return *workers().at(0);
  }
};

TEST_F(Worker, StartsStoppedSellingWithItsRatesShownAndPublished) {
  ManageActions& w = StartOne(40);
  EXPECT_FALSE(w.doingAction);
  EXPECT_TRUE(w.autoSell);
  EXPECT_EQ(w.currentAction, "M0");
  EXPECT_EQ(w.Object().Name(), "M0");
  EXPECT_EQ(w.opsText->text, "1 /s");
  EXPECT_EQ(w.qtdRemainingTxt->text, "40");
  EXPECT_EQ(w.oreColor->color, DefinicoesItens::ores().at("M0").GetColor());
  EXPECT_EQ(TextOf(*w.Object().Child(4)), "Copper");
  // The offline settlement reads the rates from the record, not from the worker, so both must
  // agree from the start.
  const IndividualActionStats& r = records().at(0);
  EXPECT_EQ((std::tuple{r.ops, r.gps, r.eps, r.autosell}), (std::tuple{w.ops, w.gps, w.eps, true}));
}

TEST_F(Worker, TicksAtMostOncePerFrameAndNotBeforeASecond) {
  ManageActions& w = StartOne(40);
  w.SetDoingAction();
  EXPECT_EQ(w.miningBtnColor->color, (engine::Color{0, 1, 0, 1}));
  world.Step(1.0 / 64);  // the first frame after switching on ticks
  EXPECT_EQ(w.oreRemaining, 39);
  world.Step(0.5);
  EXPECT_EQ(w.oreRemaining, 39);
  world.Step(5.0);  // a frame five seconds late is one tick, not five
  EXPECT_EQ(w.oreRemaining, 38);
  EXPECT_EQ(records().at(0).quantidade, 38);
  // Two ticks at the floor of 1 gold a second: the five-second frame paid once, and the
  // half-second frame paid nothing.
  EXPECT_EQ(stats().gold, 2u);
  EXPECT_EQ(stats().totalMineriosMinerados, 2u);
  EXPECT_EQ(stats().miningExp, 2);
  w.SetDoingAction();
  EXPECT_EQ(w.miningBtnColor->color, (engine::Color{1, 0, 0, 1}));
  world.Step(3.0);
  EXPECT_EQ(w.oreRemaining, 38);
  w.SetDoingAction();  // on again long after the last tick: ticks on the next frame
  world.Step(1.0 / 64);
  EXPECT_EQ(w.oreRemaining, 37);
}

TEST_F(Worker, TheLastTickOfADepositWithAutoSellOffAndOn) {
  struct Case {
    bool autoSell;
    int64_t inventory, mined, left;
    uint64_t gold;
  };
  // The deposit holds 3 ore but mines 5 a tick. Keeping the ore pays only the 3 that exist and
  // ends at 0. Selling counts the full 5 as mined, pays the full 7 gold and ends at 3 - 5 = -2.
  for (const Case c : {Case{false, 3, 3, 0, 0}, Case{true, 0, 5, -2, 7}}) {
    SCOPED_TRACE(c.autoSell);
    Fresh();
    ManageActions& w = StartOne(3);
    w.ops = 5;
    w.gps = 7;
    // SetAutoSell is a toggle, and a new deposit starts out selling, so one call turns it off.
    if (!c.autoSell) w.SetAutoSell();
    w.SetDoingAction();
    const engine::Ref<ManageActions> worker = &w;  // the worker goes at the end of the frame
    world.Step(1.0 / 64);
    EXPECT_EQ(inventario().qtdItem("Copper"), c.inventory);
    EXPECT_EQ(stats().totalMineriosMinerados, static_cast<uint64_t>(c.mined));
    EXPECT_EQ(stats().gold, c.gold);
    EXPECT_EQ(w.oreRemaining, c.left);
    EXPECT_TRUE(records().empty());  // the record lost the full rate and went at 0
    EXPECT_EQ(worker.Get(), nullptr);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"research", "buy"}));
    EXPECT_EQ(ControlInfField::infField->texto, "This deposit has run dry.");
  }
}

// At 4.5 s an action, 12 ore and 72 gold give 12 / 4.5 = 2.67, cut to 2, and 72 / 4.5 = 16 a
// second. With 7 ore left the ore rate is limited to 7 while the gold stays at 72. Rates that
// would come out below 1 are raised to 1.
TEST_F(Worker, RatesKeepTheirFloorsAndTheOneSecondActionTime) {
  struct Case {
    int32_t forca, destreza;
    int64_t remaining;
    int64_t ops, gps, eps;
  };
  // forca 100 at difficulty 1: 12 ore a step worth 72 gold; destreza 100 makes the action
  // 0.5 s, taken as 1 s; destreza 5 makes it 4.5 s.
  const Case cases[] = {
      {10, 5, 40, 1, 1, 1}, {100, 100, 40, 12, 72, 1}, {100, 100, 7, 7, 72, 1}, {100, 5, 40, 2, 16, 1}};
  ManageActions& w = StartOne(40);
  for (const Case& c : cases) {
    stats().forca = c.forca;
    stats().destreza = c.destreza;
    w.oreRemaining = c.remaining;
    const Producao<int64_t> r = w.OresExpGoldPorSegundo();
    EXPECT_EQ(r, (Producao<int64_t>{c.ops, c.gps, c.eps})) << c.forca << " " << c.destreza << " " << c.remaining;
  }
}

TEST_F(Worker, BoughtPointsRecomputeTheRatesButDoNotPublishThem) {
  ManageActions& w = StartOne(40);
  stats().forca = 100;
  stats().destreza = 100;
  // This flag asks for new rates; the next frame computes them and clears it.
  stats().upouDeLvl = true;
  world.Step(1.0 / 64);
  EXPECT_FALSE(stats().upouDeLvl);
  EXPECT_EQ(w.ops, 12);
  EXPECT_EQ(w.gpsText->text, "72 /s");
  // The record keeps the rate published at the start, although the worker already mines 12.
  EXPECT_EQ(records().at(0).ops, 1);
}

TEST_F(Worker, DifficultyAndModifierShowWholePercents) {
  struct Case {
    float value;
    const char* shown;
  };
  // Percents are cut, not rounded: 0.999 shows 99 and 0.257 shows 25. The float nearest to 13.82
  // lies slightly below it, and multiplying by 100 in single precision rounds up to exactly 1382;
  // in double the cut would give 1381.
  for (const Case c : {Case{1.0f, "100%"}, Case{0.999f, "99%"}, Case{0.257f, "25%"}, Case{13.82f, "1382%"}}) {
    Fresh();
    ManageActions& w = StartOne(40, c.value, c.value);
    EXPECT_EQ(w.dificuldadeText->text, c.shown);
    EXPECT_EQ(w.xpMultiplierText->text, c.shown);
  }
}

class Closing : public Worker {
 protected:
  engine::SceneObject& Open(ManageActions& w) {
    w.FecharMina();
    engine::SceneObject* panel = world.Find("DepositArea")->FindChild("ClosePanel");
    EXPECT_NE(panel, nullptr);
    return *panel;
  }
};

TEST_F(Closing, CostsAHundredthOfTheRemainingGoldAndWarnsWhenShort) {
  ManageActions& w = StartOne(1000);
  // Both rates are set before the panel opens, because its price comes from them: 1000 / 2 = 500
  // s, times 30 is 15000, and a hundredth of that is 150.
  w.ops = 2;
  w.gps = 30;  // 500 seconds of 30 gold: the close costs 150
  engine::SceneObject& panel = Open(w);
  EXPECT_EQ(TextOf(*panel.Child(0)), "Copper");
  EXPECT_EQ(TextOf(*panel.Child(2)), "150");
  EXPECT_EQ(panel.Child(4)->Name(), "ConfirmClose");
  // One gold short: the press must take nothing, keep the deposit and show the warning in place of
  // the ore name.
  stats().gold = 149;
  Click(*panel.Child(4));
  EXPECT_EQ(TextOf(*panel.Child(0)), "Gold Insuficiente");
  world.Advance(1.0);
  Click(*panel.Child(4));  // a second press during the warning still goes back to the name
  // This is 3.5 s after the first press and 2.5 s after the second. The name must be back by now,
  // and the further second below shows that it stays.
  world.Advance(2.5);
  EXPECT_EQ(TextOf(*panel.Child(0)), "Copper");
  world.Advance(1.0);
  EXPECT_EQ(TextOf(*panel.Child(0)), "Copper");
  EXPECT_EQ(stats().gold, 149u);
  EXPECT_EQ(records().size(), 1u);

  stats().gold = 150;
  Click(*panel.Child(4));
  EXPECT_EQ(stats().gold, 0u);
  // The panel is only marked for removal within this frame, while the record and the box have
  // already changed.
  EXPECT_TRUE(panel.PendingDestroy());
  EXPECT_TRUE(records().empty());  // paid to be rid of it: not back next session
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"research", "buy"}));
}

TEST_F(Closing, LessThanASecondsOreClosesForNothingAndCancelKeepsTheDeposit) {
  ManageActions& w = StartOne(1);
  // Whole seconds count: 1 / 2 is 0 in integers, so the price is 0 and a player without gold can
  // still close the deposit.
  w.ops = 2;
  engine::SceneObject& first = Open(w);
  EXPECT_EQ(TextOf(*first.Child(2)), "0");
  Click(*first.FindChild("CancelClose"));
  world.Step(1.0 / 64);
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"deposit", "buy"}));
  // Cancelling discarded only the panel, so the same worker can open another one.
  engine::SceneObject& second = Open(w);
  Click(*second.Child(4));
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"research", "buy"}));
  EXPECT_EQ(stats().gold, 0u);
}
