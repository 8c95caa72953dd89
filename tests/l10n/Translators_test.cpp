// The message and label tables: lookups in the player's language, one shared instance
// each, and re-labelling the bound labels.
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/l10n/MessagesTranslator.h"
#include "game/l10n/UiTranslator.h"
#include "game/state/PlayerStats.h"
#include "tests/support/GameFixture.h"

namespace {

// Checks the message and label tables against small JSON texts given inline. The fixture puts both
// tables and a player record into one world; a lookup reads the language from that record at each
// call, so a test changes language by assigning the field. Re-labelling is a separate path:
// SetLanguage gets its own code and writes into the bound labels. The tables and the record are
// reached through shared references, so each test builds a world of its own.
constexpr const char* kMessages =
    R"({"data":[{"en":"days","pt_br":"dias"},{"en":"","pt_br":"vazio"},{"en":"gold","pt_br":""}]})";
// The empty Portuguese text of entry 1 tells the two paths apart: a lookup returns it empty, while
// SetLanguage writes an error text into the label.
constexpr const char* kLabels =
    R"({"data":[{"en":"Start","pt_br":"Iniciar"},{"en":"Mine","pt_br":""},{"en":"Forge","pt_br":"Forjar"}]})";

class Tables : public ::testing::Test {
 protected:
  // The JSON texts are assigned before AddObject, because adding the object creates its components
  // and they read their tables then; set later, the text would come too late.
  void SetUp() override {
    auto data = engine::SceneObject::Create("Tables");
    messages = &data->AddComponent<MessagesTranslator>();
    messages->messegesJsonAsset = kMessages;
    labels = &data->AddComponent<UiTranslator>();
    labels->languagesJsonAsset = kLabels;
    world.AddObject(data);
    auto player = engine::SceneObject::Create("Player");
    stats = &player->AddComponent<PlayerStats>();
    world.AddObject(player);
  }

  // A label object under the scene, bound to label position i (or left unbound).
  engine::Text& Label(const std::string& name, const std::string& text) {
    engine::Text& t = world.CreateObject(name).AddComponent<engine::Text>();
    t.text = text;
    return t;
  }

  engine::World world;
  // These point into objects the world holds, so each is usable only while its object is there:
  // once the player is destroyed, stats must not be read.
  MessagesTranslator* messages = nullptr;
  UiTranslator* labels = nullptr;
  PlayerStats* stats = nullptr;
};

TEST_F(Tables, LookupsReadTheLanguageAtEachCall) {
  EXPECT_EQ(MessagesTranslator::instance.Get(), messages);
  EXPECT_EQ(UiTranslator::translator.Get(), labels);
  // Codes without a column of their own, here "fr" and the empty one, read the English text. An
  // empty Portuguese text does not: message 2 comes back empty, not as "gold".
  const struct {
    const char* language;
    const char* message0;
    const char* message2;
    const char* label1;
  } rows[] = {
      {"en", "days", "gold", "Mine"},
      {"pt_br", "dias", "", "" /* empty texts stand */},
      {"fr", "days", "gold", "Mine"},
      {"", "days", "gold", "Mine"},
  };
  for (const auto& r : rows) {
    stats->language = r.language;
    EXPECT_EQ(messages->GetMessage(0), r.message0) << r.language;
    EXPECT_EQ(messages->GetMessage(2), r.message2) << r.language;
    EXPECT_EQ(labels->GetMessage(1), r.label1) << r.language;
  }
  // The reverse gap: entry 1 has only a Portuguese text, and English does not borrow "vazio".
  stats->language = "en";
  EXPECT_EQ(messages->GetMessage(1), "");
}

TEST_F(Tables, AnIndexOutsideTheTableReadsEmptyAndIsLogged) {
  engine::log::ClearLines();
  // With three entries the valid indexes are 0 to 2, so 3 is the first one past the end and -1 the
  // last one before the start.
  EXPECT_EQ(messages->GetMessage(3), "");
  EXPECT_EQ(messages->GetMessage(-1), "");
  EXPECT_EQ(labels->GetMessage(99), "");
  EXPECT_TRUE(engine::log::Contains("no message 3"));
  EXPECT_TRUE(engine::log::Contains("no label 99"));
}

TEST_F(Tables, WithoutAPlayerRecordTheTablesReadEnglish) {
  world.Destroy(stats->Object());
  // Destroy takes effect at the end of the frame; without this step the shared reference would
  // still hold the record.
  world.Step(0.02);
  ASSERT_EQ(PlayerStats::stats.Get(), nullptr);
  EXPECT_EQ(messages->GetMessage(0), "days");
  EXPECT_EQ(labels->GetMessage(2), "Forge");
}

TEST_F(Tables, ASecondTableRemovesItsOwnObjectAndTheFirstStaysInUse) {
  auto second = engine::SceneObject::Create("MoreTables");
  second->AddComponent<MessagesTranslator>().messegesJsonAsset = R"({"data":[{"en":"other","pt_br":"outra"}]})";
  world.AddObject(second);
  EXPECT_EQ(MessagesTranslator::instance.Get(), messages);
  EXPECT_NE(world.Find("MoreTables"), nullptr);  // removed at the end of the frame
  world.Step(0.02);
  EXPECT_EQ(world.Find("MoreTables"), nullptr);
  // The text is still "days" and not "other", so the second table has not replaced the first one's
  // entries either.
  EXPECT_EQ(MessagesTranslator::instance->GetMessage(0), "days");

  auto third = engine::SceneObject::Create("MoreLabels");
  third->AddComponent<UiTranslator>().languagesJsonAsset = kLabels;
  world.AddObject(third);
  world.Step(0.02);
  EXPECT_EQ(world.Find("MoreLabels"), nullptr);
  EXPECT_EQ(UiTranslator::translator.Get(), labels);
}

TEST_F(Tables, ReLabellingSetsTheBoundLabelsWithinTheTable) {
  engine::Text* bound[5];
  for (int i = 0; i < 5; ++i) bound[i] = &Label("L" + std::to_string(i), "scene " + std::to_string(i));
  for (engine::Text* t : bound) labels->objetosATraduzir.emplace_back(t);
  labels->objetosATraduzir.insert(labels->objetosATraduzir.begin() + 2, engine::Ref<engine::TextBase>());
  // Positions: 0 L0, 1 L1, 2 empty, 3 L2, 4 L3, 5 L4; the table has 3 entries.
  labels->SetLanguage("pt_br");
  EXPECT_EQ(bound[0]->text, "Iniciar");
  EXPECT_EQ(bound[1]->text, "error loading translation");  // empty pt_br text
  EXPECT_EQ(bound[2]->text, "scene 2");                    // position 3: past the table
  EXPECT_EQ(bound[4]->text, "scene 4");
  // With an unknown code the labels get English, and L1 recovers from its error text: each pass
  // writes from the table, whatever the label showed before.
  labels->SetLanguage("fr");
  EXPECT_EQ(bound[0]->text, "Start");
  EXPECT_EQ(bound[1]->text, "Mine");
}

TEST_F(Tables, ALabelRemovedFromTheSceneIsSkipped) {
  engine::Text& gone = Label("Gone", "old");
  engine::Text& kept = Label("Kept", "old");
  labels->objetosATraduzir = {&gone, &kept};
  world.Destroy(gone.Object());
  world.Step(0.02);
  labels->SetLanguage("en");
  // The removed label still occupies position 0, so the kept one gets entry 1, "Mine", and not
  // "Start".
  EXPECT_EQ(kept.text, "Mine");
}

TEST(TablesText, AMalformedTableReadsAsEmptyAndIsLogged) {
  engine::World world;
  engine::log::ClearLines();
  auto data = engine::SceneObject::Create("Tables");
  data->AddComponent<MessagesTranslator>().messegesJsonAsset = R"({"data":[{"en":"only english"}]})";
  data->AddComponent<UiTranslator>().languagesJsonAsset = "not json";
  world.AddObject(data);
  // One entry without "pt_br" rejects the whole table, its English text included, so the lookup
  // below finds nothing at 0.
  EXPECT_TRUE(MessagesTranslator::instance->mensagens.data.empty());
  EXPECT_TRUE(UiTranslator::translator->objetos.data.empty());
  EXPECT_EQ(MessagesTranslator::instance->GetMessage(0), "");
  EXPECT_TRUE(engine::log::Contains("message table: entry 0 has no text \"pt_br\""));
  EXPECT_TRUE(engine::log::Contains("label table: not valid JSON"));
}

TEST(TablesText, TheShippedTablesLoadWhole) {
  GameWorld game;
  // A lower bound, so that added messages do not break the test, while a table that failed to
  // load, with 0 entries, does.
  EXPECT_GE(MessagesTranslator::instance->mensagens.data.size(), 33u);
  EXPECT_FALSE(UiTranslator::translator->objetos.data.empty());
}

}  // namespace
