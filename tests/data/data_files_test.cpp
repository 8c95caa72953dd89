// The three data files shipped in assets/data: the ore names, the message table and the label
// table. The catalogue, the translators and every composed text read them, so a broken file
// breaks the game at start; these checks catch it at build time.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "game/l10n/LabelIndex.h"

namespace {

using nlohmann::json;

const char* const kLanguages[] = {"en", "pt_br"};

// nlohmann rejects ill-formed UTF-8 inside strings, so a file saved in a wrong encoding fails here.
json ReadDataFile(const std::string& name) {
  const std::string path = std::string(FORJARIA_ASSETS_DIR) + "/data/" + name;
  std::ifstream in(path, std::ios::binary);
  if (!in) ADD_FAILURE() << "cannot open " << path;
  return json::parse(in);
}

// The one root member holding an array, as the engine's reader expects.
const json& RootArray(const json& root, const std::string& member) {
  EXPECT_TRUE(root.is_object());
  EXPECT_EQ(root.size(), 1u) << "the root object holds only \"" << member << "\"";
  EXPECT_TRUE(root.contains(member));
  EXPECT_TRUE(root.at(member).is_array());
  return root.at(member);
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string Trimmed(const std::string& s) {
  auto b = std::find_if_not(s.begin(), s.end(), IsSpace);
  auto e = std::find_if_not(s.rbegin(), s.rend(), IsSpace).base();
  return b < e ? std::string(b, e) : std::string();
}

// Texts are shown as they stand: no placeholders, no tabs or line breaks, no doubled spaces
// inside the text (a separator at the very start of a message is allowed).
void ExpectPlainText(const std::string& text, const std::string& where) {
  EXPECT_FALSE(Trimmed(text).empty()) << where << " is empty";
  EXPECT_EQ(text.find_first_of("\t\n\r{}%"), std::string::npos) << where << ": \"" << text << "\"";
  EXPECT_EQ(Trimmed(text).find("  "), std::string::npos) << where << ": \"" << text << "\"";
}

void ExpectTextEntries(const json& entries, const std::string& table) {
  for (size_t i = 0; i < entries.size(); ++i) {
    const json& e = entries[i];
    const std::string where = table + " " + std::to_string(i);
    ASSERT_TRUE(e.is_object()) << where;
    EXPECT_EQ(e.size(), 2u) << where << " has only en and pt_br";
    for (const char* lang : kLanguages) {
      ASSERT_TRUE(e.contains(lang) && e.at(lang).is_string()) << where << " lacks " << lang;
      ExpectPlainText(e.at(lang).get<std::string>(), where + " " + lang);
    }
  }
}

TEST(OresFile, ElevenOresWithCopperFirstAndOnlyThere) {
  const json root = ReadDataFile("ores.json");
  const json& ores = RootArray(root, "minerios");
  ASSERT_EQ(ores.size(), 11u);  // M0..M10, the codes the bars and deposits refer to
  for (size_t i = 0; i < ores.size(); ++i) {
    ASSERT_TRUE(ores[i].contains("en") && ores[i].at("en").is_string()) << "ore " << i;
    // Only the entry named exactly "Copper" gets level 1; any other would change the levels.
    EXPECT_EQ(ores[i].at("en").get<std::string>() == "Copper", i == 0) << "ore " << i;
  }
}

TEST(OresFile, NamesArePresentDistinctAndTrimmed) {
  const json root = ReadDataFile("ores.json");
  for (const char* lang : kLanguages) {
    std::set<std::string> seen;
    for (const json& ore : RootArray(root, "minerios")) {
      ASSERT_TRUE(ore.contains(lang) && ore.at(lang).is_string()) << ore.dump();
      const std::string name = ore.at(lang).get<std::string>();
      EXPECT_FALSE(name.empty()) << ore.dump();
      EXPECT_EQ(name, Trimmed(name)) << ore.dump();
      // Inventory entries are keyed by name, so two ores of one name would share a stack.
      EXPECT_TRUE(seen.insert(name).second) << lang << " name used twice: " << name;
    }
  }
}

TEST(OresFile, ColoursAreThreeChannelsReadableOnADarkPanel) {
  const json root = ReadDataFile("ores.json");
  for (const json& ore : RootArray(root, "minerios")) {
    ASSERT_TRUE(ore.contains("color") && ore.at("color").is_array()) << ore.dump();
    const json& c = ore.at("color");
    ASSERT_EQ(c.size(), 3u) << ore.dump();
    double brightest = 0;
    for (const json& channel : c) {
      ASSERT_TRUE(channel.is_number()) << ore.dump();
      const double v = channel.get<double>();
      EXPECT_GE(v, 0.0) << ore.dump();
      EXPECT_LE(v, 1.0) << ore.dump();
      brightest = std::max(brightest, v);
    }
    EXPECT_GE(brightest, 0.35) << "too dark to tell apart on the dark interface: " << ore.dump();
  }
}

TEST(MessagesFile, EveryEntryHasBothLanguages) {
  const json root = ReadDataFile("messages.json");
  const json& data = RootArray(root, "data");
  ASSERT_GE(data.size(), 33u);  // the game reads indices up to 32
  ExpectTextEntries(data, "message");
}

TEST(MessagesFile, EveryMessageIsTranslated) {
  const json root = ReadDataFile("messages.json");
  const json& data = RootArray(root, "data");
  for (size_t i = 0; i < data.size(); ++i)
    EXPECT_NE(data.at(i).at("en"), data.at(i).at("pt_br")) << "message " << i << " left untranslated";
}

// The ten-step attribute button stops at the first reply holding "Falta"; the gold-short reply
// starts with message 22.
TEST(MessagesFile, GoldShortReplyCarriesTheStopMarkerInBothLanguages) {
  const json root = ReadDataFile("messages.json");
  const json& data = RootArray(root, "data");
  ASSERT_GT(data.size(), 22u);
  for (const char* lang : kLanguages)
    EXPECT_NE(data.at(22).at(lang).get<std::string>().find("Falta"), std::string::npos) << lang;
  // No other reply of the purchase may hold it, or a good purchase would stop the run.
  for (int other : {21, 23, 24})
    for (const char* lang : kLanguages)
      EXPECT_EQ(data.at(other).at(lang).get<std::string>().find("Falta"), std::string::npos)
          << "message " << other << " " << lang;
}

// Messages that are glued to numbers and names: what must sit at each joint so that the
// composed texts read "... 15k more gold ..." and not "...15kmore gold...".
struct Joint {
  int index;
  bool spaceBefore;  // something is written right before the message
  bool spaceAfter;   // a number or a name follows right after it
};
constexpr Joint kJoints[] = {
    {4, false, true},   // offline summary heading, then the unit count
    {5, false, true},   // then the item name
    {6, false, true},
    {7, false, true},
    {8, false, true},   // opens the summary, then the heading
    {9, true, true},    // after the item name, before the gold
    {11, false, true},  // then the seconds away
    {21, false, true},  // then the new level
    {22, false, true},  // then the missing gold
    {23, true, true},   // after the missing gold, before the level
};

TEST(MessagesFile, ComposedTextsKeepTheirSpaces) {
  const json root = ReadDataFile("messages.json");
  const json& data = RootArray(root, "data");
  for (const char* lang : kLanguages) {
    for (const Joint& j : kJoints) {
      const std::string text = data.at(j.index).at(lang).get<std::string>();
      ASSERT_FALSE(text.empty());
      EXPECT_EQ(text.front() == ' ', j.spaceBefore) << "message " << j.index << " " << lang;
      EXPECT_EQ(text.back() == ' ', j.spaceAfter) << "message " << j.index << " " << lang;
    }
  }
}

// Message 0 sits between spaces in "3 days - 1:5:3"; the captions 27 to 32 are labels of their
// own beside their values. None of them carries spaces at its ends.
TEST(MessagesFile, StandaloneWordsAndCaptionsCarryNoOuterSpaces) {
  const json root = ReadDataFile("messages.json");
  const json& data = RootArray(root, "data");
  for (int i : {0, 27, 28, 29, 30, 31, 32})
    for (const char* lang : kLanguages) {
      const std::string text = data.at(i).at(lang).get<std::string>();
      EXPECT_EQ(text, Trimmed(text)) << "message " << i << " " << lang;
    }
  for (const char* lang : kLanguages)
    EXPECT_EQ(data.at(0).at(lang).get<std::string>().find(' '), std::string::npos)
        << "the word for days is one word: " << lang;
}

TEST(LabelsFile, EveryEntryHasBothLanguagesAndNoOuterSpaces) {
  const json root = ReadDataFile("labels.json");
  const json& data = RootArray(root, "data");
  ExpectTextEntries(data, "label");
  for (size_t i = 0; i < data.size(); ++i)
    for (const char* lang : kLanguages) {
      const std::string text = data.at(i).at(lang).get<std::string>();
      EXPECT_EQ(text, Trimmed(text)) << "label " << i << " " << lang;
    }
}

struct NamedLabel {
  const char* name;
  int index;
};
constexpr NamedLabel kNamedLabels[] = {
    {"GameTitle", LabelIndex::GameTitle},
    {"StartButton", LabelIndex::StartButton},
    {"Loading", LabelIndex::Loading},
    {"GameTagline", LabelIndex::GameTagline},
    {"AutoSell", LabelIndex::AutoSell},
    {"ActionProgress", LabelIndex::ActionProgress},
    {"NoActionRunning", LabelIndex::NoActionRunning},
    {"TabMining", LabelIndex::TabMining},
    {"TabSmithing", LabelIndex::TabSmithing},
    {"TabForging", LabelIndex::TabForging},
    {"TabRefining", LabelIndex::TabRefining},
    {"TabStatus", LabelIndex::TabStatus},
    {"TabInventory", LabelIndex::TabInventory},
    {"TabStatistics", LabelIndex::TabStatistics},
    {"TabEquipment", LabelIndex::TabEquipment},
    {"TabMap", LabelIndex::TabMap},
    {"TabSettings", LabelIndex::TabSettings},
    {"Gold", LabelIndex::Gold},
    {"Level", LabelIndex::Level},
    {"Experience", LabelIndex::Experience},
    {"Close", LabelIndex::Close},
    {"Back", LabelIndex::Back},
    {"Confirm", LabelIndex::Confirm},
    {"Cancel", LabelIndex::Cancel},
    {"MiningLevel", LabelIndex::MiningLevel},
    {"MiningExp", LabelIndex::MiningExp},
    {"DiscoveredOres", LabelIndex::DiscoveredOres},
    {"OreDetails", LabelIndex::OreDetails},
    {"OreDetailsHint", LabelIndex::OreDetailsHint},
    {"Deposits", LabelIndex::Deposits},
    {"ToggleAllDeposits", LabelIndex::ToggleAllDeposits},
    {"DepositMine", LabelIndex::DepositMine},
    {"DepositOrePerSecond", LabelIndex::DepositOrePerSecond},
    {"DepositGoldPerSecond", LabelIndex::DepositGoldPerSecond},
    {"DepositExpPerSecond", LabelIndex::DepositExpPerSecond},
    {"DepositOreLeft", LabelIndex::DepositOreLeft},
    {"DepositDifficulty", LabelIndex::DepositDifficulty},
    {"DepositExpModifier", LabelIndex::DepositExpModifier},
    {"DepositClose", LabelIndex::DepositClose},
    {"CloseDepositQuestion", LabelIndex::CloseDepositQuestion},
    {"CloseDepositCost", LabelIndex::CloseDepositCost},
    {"ResearchDeposit", LabelIndex::ResearchDeposit},
    {"BuySlot", LabelIndex::BuySlot},
    {"BuySlotPrice", LabelIndex::BuySlotPrice},
    {"OfflineTitle", LabelIndex::OfflineTitle},
    {"OfflineOre", LabelIndex::OfflineOre},
    {"OfflineGold", LabelIndex::OfflineGold},
    {"OfflineExp", LabelIndex::OfflineExp},
    {"OfflineTimeCounted", LabelIndex::OfflineTimeCounted},
    {"OfflineContinue", LabelIndex::OfflineContinue},
    {"SmithingHeading", LabelIndex::SmithingHeading},
    {"BarDetails", LabelIndex::BarDetails},
    {"ForgingHeading", LabelIndex::ForgingHeading},
    {"PieceDetails", LabelIndex::PieceDetails},
    {"RefiningHeading", LabelIndex::RefiningHeading},
    {"RefiningHint", LabelIndex::RefiningHint},
    {"RefiningDetails", LabelIndex::RefiningDetails},
    {"CraftingHint", LabelIndex::CraftingHint},
    {"StatusTitle", LabelIndex::StatusTitle},
    {"SmithingLevel", LabelIndex::SmithingLevel},
    {"SmithingExp", LabelIndex::SmithingExp},
    {"AttributeTotal", LabelIndex::AttributeTotal},
    {"FreePoints", LabelIndex::FreePoints},
    {"Resets", LabelIndex::Resets},
    {"TimePlayed", LabelIndex::TimePlayed},
    {"BaseValue", LabelIndex::BaseValue},
    {"BonusValue", LabelIndex::BonusValue},
    {"ResetButton", LabelIndex::ResetButton},
    {"ResetInfo", LabelIndex::ResetInfo},
    {"AttributesTitle", LabelIndex::AttributesTitle},
    {"AttributesHint", LabelIndex::AttributesHint},
    {"Strength", LabelIndex::Strength},
    {"StrengthInfo", LabelIndex::StrengthInfo},
    {"Dexterity", LabelIndex::Dexterity},
    {"DexterityInfo", LabelIndex::DexterityInfo},
    {"Greed", LabelIndex::Greed},
    {"GreedInfo", LabelIndex::GreedInfo},
    {"Luck", LabelIndex::Luck},
    {"LuckInfo", LabelIndex::LuckInfo},
    {"Discovery", LabelIndex::Discovery},
    {"DiscoveryInfo", LabelIndex::DiscoveryInfo},
    {"OfflineTime", LabelIndex::OfflineTime},
    {"OfflineTimeInfo", LabelIndex::OfflineTimeInfo},
    {"OfflineEfficiency", LabelIndex::OfflineEfficiency},
    {"OfflineEfficiencyInfo", LabelIndex::OfflineEfficiencyInfo},
    {"FeedTitle", LabelIndex::FeedTitle},
    {"FilterAll", LabelIndex::FilterAll},
    {"FilterOres", LabelIndex::FilterOres},
    {"FilterBars", LabelIndex::FilterBars},
    {"FilterEquipment", LabelIndex::FilterEquipment},
    {"StatsTitle", LabelIndex::StatsTitle},
    {"StatsTotalGold", LabelIndex::StatsTotalGold},
    {"StatsOresMined", LabelIndex::StatsOresMined},
    {"StatsBarsMade", LabelIndex::StatsBarsMade},
    {"StatsEquipmentForged", LabelIndex::StatsEquipmentForged},
    {"StatsEquipmentRefined", LabelIndex::StatsEquipmentRefined},
    {"StatsMiningLevels", LabelIndex::StatsMiningLevels},
    {"StatsSmithingLevels", LabelIndex::StatsSmithingLevels},
    {"EquippedTool", LabelIndex::EquippedTool},
    {"ChoosePickaxe", LabelIndex::ChoosePickaxe},
    {"EquipHint", LabelIndex::EquipHint},
    {"MapTitle", LabelIndex::MapTitle},
    {"MaxIslands", LabelIndex::MaxIslands},
    {"MapHint", LabelIndex::MapHint},
    {"EnterDungeon", LabelIndex::EnterDungeon},
    {"DungeonTitle", LabelIndex::DungeonTitle},
    {"DungeonAttack", LabelIndex::DungeonAttack},
    {"DungeonPowerStrike", LabelIndex::DungeonPowerStrike},
    {"DungeonBlock", LabelIndex::DungeonBlock},
    {"DungeonShield", LabelIndex::DungeonShield},
    {"DungeonHealth", LabelIndex::DungeonHealth},
    {"BackToForge", LabelIndex::BackToForge},
    {"Language", LabelIndex::Language},
    {"LanguageEnglish", LabelIndex::LanguageEnglish},
    {"LanguagePortuguese", LabelIndex::LanguagePortuguese},
    {"Leaderboards", LabelIndex::Leaderboards},
    {"SignIn", LabelIndex::SignIn},
    {"SignInHint", LabelIndex::SignInHint},
    {"DeleteSave", LabelIndex::DeleteSave},
    {"DeleteSaveQuestion", LabelIndex::DeleteSaveQuestion},
    {"DeleteSaveConfirm", LabelIndex::DeleteSaveConfirm},
};

// Every name points into the table, no two names share an entry, and every entry has a name,
// so a label appended to the file without a name (or a name left behind) shows up here.
TEST(LabelIndex, NamesCoverTheLabelTableOneToOne) {
  const json root = ReadDataFile("labels.json");
  const int size = static_cast<int>(RootArray(root, "data").size());
  std::vector<const char*> owner(static_cast<size_t>(size), nullptr);
  for (const NamedLabel& l : kNamedLabels) {
    ASSERT_GE(l.index, 0) << l.name;
    ASSERT_LT(l.index, size) << l.name << " points past the label table";
    EXPECT_EQ(owner[static_cast<size_t>(l.index)], nullptr)
        << l.name << " and " << owner[static_cast<size_t>(l.index)] << " share label " << l.index;
    owner[static_cast<size_t>(l.index)] = l.name;
  }
  for (int i = 0; i < size; ++i)
    EXPECT_NE(owner[static_cast<size_t>(i)], nullptr) << "label " << i << " has no name";
}

// The start button and the loading text are the first things a player reads; their texts are
// part of the game's contract, so a shifted table shows here first.
TEST(LabelIndex, StartPanelNamesReadTheirTexts) {
  const json root = ReadDataFile("labels.json");
  const json& data = RootArray(root, "data");
  EXPECT_EQ(data.at(LabelIndex::StartButton).at("en"), "Start");
  EXPECT_EQ(data.at(LabelIndex::StartButton).at("pt_br"), "Começar");
  EXPECT_EQ(data.at(LabelIndex::Loading).at("en"), "Loading");
}

}  // namespace
