// The language switch: per-label translators, what the switch stops and hides, the choice
// made at each entry into the game scene, the stored language at the start, and what is
// held by name following the language through smithing and a restart.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Language.h"
#include "engine/ui/Text.h"
#include "game/l10n/LanguageSwitch.h"
#include "game/l10n/Translator.h"
#include "game/l10n/UiTranslator.h"
#include "game/mining/ActionStats.h"
#include "game/mining/ManageActionBoxes.h"
#include "game/mining/ManageActions.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/rules/Messages.h"
#include "game/scenes/MainNavigation.h"
#include "tests/session/SessionFixture.h"
#include "tests/support/GameFixture.h"

namespace {

std::string caption(engine::World& world, const char* button) {
  engine::SceneObject* o = world.FindByPath(std::string(button) + "Text");
  auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
  return t ? t->text : "(none)";
}

// A table whose entry 1 has no Portuguese text.
constexpr const char* kLabels =
    R"({"data":[{"en":"Start","pt_br":"Iniciar"},{"en":"Mine","pt_br":""},{"en":"Forge","pt_br":"Forjar"}]})";

TEST(Translator, FollowsAnyChangeOfTheCodeAndShowsAnEmptyEntryEmpty) {
  engine::World world;
  auto data = engine::SceneObject::Create("Tables");
  auto& table = data->AddComponent<UiTranslator>();
  table.languagesJsonAsset = kLabels;
  world.AddObject(data);
  auto player = engine::SceneObject::Create("Player");
  PlayerStats& stats = player->AddComponent<PlayerStats>();
  world.AddObject(player);

  engine::Text& arrayLabel = world.CreateObject("InArray").AddComponent<engine::Text>();
  table.objetosATraduzir = {nullptr, &arrayLabel};
  // Set up aside, so that the translator has its label when it is created.
  auto followedObject = engine::SceneObject::Create("Followed");
  engine::Text& followed = followedObject->AddComponent<engine::Text>();
  auto& tr = followedObject->AddComponent<Translator>();
  tr.itself = &followed;
  tr.location = 1;
  world.AddObject(followedObject);
  EXPECT_EQ(followed.text, "Mine");
  EXPECT_EQ(tr.currentLanguage, "en");

  // Set by other means than the switch: the translator follows on the next frame, the
  // label array stays as it was.
  arrayLabel.text = "scene text";
  stats.language = "pt_br";
  EXPECT_EQ(followed.text, "Mine");
  world.Step(0.02);
  world.Step(0.02);
  EXPECT_EQ(followed.text, "");
  EXPECT_EQ(tr.currentLanguage, "pt_br");
  EXPECT_EQ(arrayLabel.text, "scene text");

  // The re-labelling of the array says what is missing; the translator does not.
  table.SetLanguage("pt_br");
  EXPECT_EQ(arrayLabel.text, "error loading translation");
  EXPECT_EQ(followed.text, "");
  stats.language = "fr";
  world.Step(0.02);
  EXPECT_EQ(followed.text, "Mine");
}

class LanguageSwitch_ : public SessionFixture {
 protected:
  void TearDown() override { engine::SetSystemLanguageOverride(""); }
};

TEST_F(LanguageSwitch_, StopsSmithingClearsTheStoredActionHidesSkillsAndRelabels) {
  PressStart();
  world.Step(0.25);
  inventario().addItem("Copper", 40, "M0", "Minerio", 0);
  world.FindByPath("Player")->Broadcast("Smithing", std::string("B0"));
  ASSERT_TRUE(player().smithing);
  ASSERT_EQ(stats().oQueEstavaMinerando, "B0");
  engine::SceneObject& skills = world.CreateObject("SkillsPanels");

  stats().SetLanguage("pt_br");
  EXPECT_FALSE(player().smithing || player().forging || player().refining);
  EXPECT_EQ(player().currentAction, "");
  EXPECT_EQ(stats().oQueEstavaMinerando, "");
  EXPECT_FALSE(skills.Shown());
  EXPECT_EQ(caption(world, "TabMine"), "Mina");
  // The crafting rows (built in English at the start) follow once shown.
  auto row = [&](const char* list, const char* code) {
    engine::SceneObject* o = world.Find(list);
    o = o ? o->FindInTree(code) : nullptr;
    return o && o->ChildCount() ? o->GetComponentInTree<engine::Text>()->text : "(none)";
  };
  MainNavigation::instance->OpenSubTab(1, 0);
  world.Step(0.25);
  EXPECT_EQ(row("SmithingList", "B0"), "Barra de Bronze");
  MainNavigation::instance->OpenSubTab(1, 1);
  world.Step(0.25);
  EXPECT_EQ(row("ForgingList", "E0"), "Adaga de Bronze");
  // Nothing runs any more, and the display says so.
  world.Advance(30);
  EXPECT_EQ(inventario().qtdItem("Cobre"), 40);
  EXPECT_EQ(world.FindByPath("CurrentAction")->GetComponent<engine::Text>()->text, "");
}

TEST_F(LanguageSwitch_, EachEntryIntoTheGameSceneTakesTheDeviceLanguage) {
  for (const char* device : {"pt_BR.UTF-8", "en_US", "fr_FR", "pt"}) {
    engine::SetSystemLanguageOverride(device);
    ReloadScene();
    const bool portuguese = std::string(device).rfind("pt", 0) == 0;
    EXPECT_EQ(stats().language, portuguese ? "pt_br" : "en") << device;
    EXPECT_EQ(caption(world, "StartButton"), portuguese ? "Começar" : "Start") << device;
  }
}

TEST_F(LanguageSwitch_, TheStartRelabelsInTheStoredLanguageWithoutStoppingWork) {
  PressStart();
  world.Step(0.25);
  stats().SetLanguage("pt_br");
  world.Send(engine::AppEvent::Pause);
  world.Send(engine::AppEvent::Resume);

  engine::SetSystemLanguageOverride("en");
  ReloadScene();
  EXPECT_EQ(caption(world, "TabMine"), "Mine");
  PressStart();
  world.Step(0.25);
  inventario().addItem("Cobre", 40, "M0", "Minerio", 0);
  world.FindByPath("Player")->Broadcast("Smithing", std::string("B0"));
  world.Step(0.25);
  EXPECT_EQ(stats().language, "pt_br");
  EXPECT_EQ(caption(world, "TabMine"), "Mina");
  EXPECT_TRUE(player().smithing);  // re-labelled only: the work goes on
}

TEST_F(LanguageSwitch_, HeldItemsFollowTheLanguageThroughSmithingAndARestart) {
  // A copper deposit, stored as an English game left it.
  store().SetString("actionStats", ActionStats::ToStoredText({IndividualActionStats("d1", "M0", "Copper", 500, 1, 1)}));
  store().SetString("jsonStats", R"({"lastUpdate":"20"})");
  PressStart();
  world.Step(0.25);
  auto deposits = [&]() -> std::vector<IndividualActionStats>& {
    return world.Find("DepositArea")->GetComponent<ManageActionBoxes>()->actionStats.actionsDisponiveis;
  };
  auto depositTitle = [&] {
    ManageActions* worker = world.Find("DepositList")->GetComponentInTree<ManageActions>();
    return worker ? worker->Object().Child(4)->GetComponentInTree<engine::TextBase>()->text : "(no deposit)";
  };
  ASSERT_EQ(deposits().size(), 1u);
  EXPECT_EQ(depositTitle(), "Copper");
  auto& inv = inventario();
  inv.addItem("Copper", 30, "M0", "Minerio", 0);
  inv.addItem("Iron", 7, "M1", "Minerio", 0);
  inv.addItem("Cobre", 4, "M0", "Minerio", 0);  // left over from an earlier switch
  inv.addItem("Bronze Bar", 3, "B0", "Barra", 0);
  inv.addItem("Iron Pickaxe +2", 2, "E24", "Equipamento", 2);
  inv.addItem("Bronze Pickaxe", 1, "E23", "Equipamento", 0);
  stats().pickaxeEquipada = "Steel Pickaxe +1";  // its last unit is the one in use
  stats().forcaExtra = 14;

  stats().SetLanguage("pt_br");
  EXPECT_EQ(inv.qtdItem("Cobre"), 34);
  EXPECT_EQ(inv.qtdItem("Copper"), 0);
  EXPECT_EQ(inv.qtdItem("Ferro"), 7);
  EXPECT_EQ(inv.qtdItem("Barra de Bronze"), 3);
  EXPECT_EQ(inv.qtdItem("Picareta de Ferro +2"), 2);
  EXPECT_EQ(inv.equipamentoList.at("Picareta de Ferro +2").melhoria, 2);
  EXPECT_EQ(inv.qtdItem("Picareta de Bronze"), 1);
  EXPECT_EQ(stats().pickaxeEquipada, "Picareta de Aco +1");
  EXPECT_EQ(stats().forcaExtra, 14);
  EXPECT_EQ(deposits()[0].nome, "Cobre");
  EXPECT_EQ(depositTitle(), "Cobre");
  // The merged entry keeps the place of the one that had the name; the rest keep theirs.
  std::vector<std::string> order;
  for (const auto& [name, ore] : inv.oresList) order.push_back(name);
  EXPECT_EQ(order, (std::vector<std::string>{"Ferro", "Cobre"}));

  // The crafting rules find the renamed stock: two ores per bar.
  player().autoSell = false;
  world.FindByPath("Player")->Broadcast("Smithing", std::string("B0"));
  world.Advance(DefinicoesGerais::TempoDeAcao(1.5f) + 0.5);
  const int64_t made = inv.qtdItem("Barra de Bronze") - 3;
  ASSERT_GT(made, 0);
  EXPECT_EQ(inv.qtdItem("Cobre"), 34 - 2 * made);
  const int64_t ores = inv.qtdItem("Cobre"), bars = inv.qtdItem("Barra de Bronze");

  // Stopped, so that the time away below is the deposit's only.
  player().ClearCurrentAction();
  stats().oQueEstavaMinerando = "";
  const std::vector<std::string> before = inv.rearangeList();
  ReloadScene();  // the device says English: the stored choice wins at the start
  // Away for an hour: the deposit's time away adds ore under the record's name.
  Away(3600);
  PressStart();
  world.Step(0.25);
  ASSERT_EQ(deposits().size(), 1u);
  EXPECT_EQ(deposits()[0].nome, "Cobre");
  EXPECT_EQ(depositTitle(), "Cobre");
  EXPECT_GE(inventario().qtdItem("Cobre"), ores);
  const int64_t settled = inventario().qtdItem("Cobre");
  EXPECT_EQ(stats().language, "pt_br");
  EXPECT_EQ(inventario().rearangeList(), before);
  EXPECT_EQ(inventario().qtdItem("Copper"), 0);
  EXPECT_EQ(inventario().qtdItem("Barra de Bronze"), bars);
  EXPECT_EQ(stats().pickaxeEquipada, "Picareta de Aco +1");

  stats().SetLanguage("en");
  EXPECT_EQ(inventario().qtdItem("Copper"), settled);
  EXPECT_EQ(deposits()[0].nome, "Copper");
  EXPECT_EQ(inventario().qtdItem("Iron Pickaxe +2"), 2);
  EXPECT_EQ(stats().pickaxeEquipada, "Steel Pickaxe +1");
}

TEST_F(LanguageSwitch_, OthersHearTheSwitchAfterItIsDone) {
  struct Listener : engine::Cloneable<Listener> {
    std::string heard, languageThen;
    void OnCreate() override {
      engine::Listen(*this, msg::LanguageChanged, [this](const std::string* code) {
        heard = code ? *code : "(none)";
        languageThen = PlayerStats::stats->language;
      });
    }
  };
  auto& listener = world.CreateObject("DepositRecords").AddComponent<Listener>();
  stats().SetLanguage("pt_br");
  EXPECT_EQ(listener.heard, "pt_br");
  EXPECT_EQ(listener.languageThen, "pt_br");
}

}  // namespace
