// The three data files shipped in assets/data: the ore names, the message table and the label
// table. The catalogue, the translators and every composed text read them, so a broken file
// breaks the game at start; these checks catch it at build time.
#include <gtest/gtest.h>
#include <cctype>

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

// The ten-step attribute button learns of a shortfall from the purchase itself, so the
// gold-short reply is free to read as plain English: no Portuguese word left in it.
TEST(MessagesFile, TheGoldShortReplyReadsAsPlainEnglish) {
  const json root = ReadDataFile("messages.json");
  const json& data = RootArray(root, "data");
  ASSERT_GT(data.size(), 22u);
  EXPECT_EQ(data.at(22).at("en").get<std::string>().find("Falta"), std::string::npos);
  EXPECT_NE(data.at(22).at("pt_br").get<std::string>().find("Falta"), std::string::npos);
}

// Messages that are glued to numbers and names: what must sit at each joint so that the
// composed texts read "... 15k more gold ..." and not "...15kmore gold...".
struct Joint {
  int index;
  bool spaceBefore;  // something is written right before the message
  bool spaceAfter;   // a number or a name follows right after it
};
constexpr Joint kJoints[] = {
    {4, false, true},                                       // offline summary heading, then the unit count
    {5, false, true},                                       // then the item name
    {6, false, true},  {7, false, true}, {8, false, true},  // opens the summary, then the heading
    {9, true, true},                                        // after the item name, before the gold
    {11, false, true},                                      // then the seconds away
    {21, false, true},                                      // then the new level
    {22, false, true},                                      // then the missing gold
    {23, true, true},                                       // after the missing gold, before the level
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

// The names count the table's entries, so a label appended to the file without a name (or a
// name left without its entry) shows up here.
TEST(LabelIndex, NamesCoverTheLabelTable) {
  const json root = ReadDataFile("labels.json");
  EXPECT_EQ(static_cast<int>(RootArray(root, "data").size()), LabelIndex::kCount);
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

// The Portuguese screens speak Portuguese: the words the saved game's panel used to borrow
// ("save", "backup") have Portuguese ones ("jogo salvo", "cópia de segurança").
TEST(LabelsFile, PortugueseTextsBorrowNoEnglishWordsForTheSavedGame) {
  for (const char* file : {"labels.json", "messages.json"}) {
    const json root = ReadDataFile(file);
    const json& data = RootArray(root, "data");
    for (size_t i = 0; i < data.size(); ++i) {
      std::string pt = data.at(i).at("pt_br").get<std::string>();
      for (char& c : pt) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      for (const char* word : {"save", "backup"})
        EXPECT_EQ(pt.find(word), std::string::npos) << file << " " << i << ": " << data.at(i).at("pt_br");
    }
  }
}
