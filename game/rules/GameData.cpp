/*
 * Turns the JSON data files into checked records and keeps the outcome of the last complete check.
 * Text comes in through ReadText, parseJson and rootList settle the document's outer shape, and
 * the Parse functions build one record per entry, stopping at the first fault with a
 * DataFileError. Check runs that path for all three files and stores the texts and the two text
 * tables in one process-wide Kept. The accessors go through readOnce, which runs Check first when
 * nothing is kept for the current assets folder.
 */
#include "game/rules/GameData.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Resources.h"
#include "engine/storage/Json.h"
#include "game/rules/DefinicoesItens.h"

namespace {

using engine::json::Value;

// Used for error messages and the file status query; LoadText takes the resource path itself.
std::string diskName(std::string_view path) { return (engine::AssetsDir() / std::string(path)).string(); }

Value parseJson(std::string_view file, std::string_view text) {
  // Checked first so that the bounded reader's own warning does not come before the error.
  if (!engine::json::WithinDepth(text))
    throw DataFileError(std::string(file), "nested deeper than " + std::to_string(engine::json::kMaxDepth) + " levels");
  // Repeated members do not make Parse fail, so this list has to be examined even when a value
  // came back.
  engine::json::Dropped repeated;
  std::string error;
  std::optional<Value> value = engine::json::Parse(text, &repeated, &error);
  if (!value) throw DataFileError(std::string(file), error);
  // The library keeps the last of a member given twice: the first one would go unseen.
  if (!repeated.empty()) {
    // Only the first repeat is described: with three of them the message ends in "and 2 more".
    std::string why = "holds a " + repeated.front();
    if (repeated.size() > 1) why += " and " + std::to_string(repeated.size() - 1) + " more";
    throw DataFileError(std::string(file), why);
  }
  return std::move(*value);
}

// The result refers into root, so the caller must keep root alive while using the list.
const Value& rootList(std::string_view file, const Value& root, const char* member) {
  if (!root.is_object()) throw DataFileError(std::string(file), "the top level is not a JSON object");
  const auto it = root.find(member);
  if (it == root.end() || !it->is_array())
    throw DataFileError(std::string(file), std::string("has no list \"") + member + "\" at the top level");
  return *it;
}

// Expects an entry already known to be an object. An empty text passes here: the tables accept it,
// while checkOreName refuses it for ores.
std::string textMember(std::string_view file, const Value& entry, const char* member, const std::string& where) {
  const auto it = entry.find(member);
  if (it == entry.end() || !it->is_string())
    throw DataFileError(std::string(file), where + " has no text \"" + member + "\"");
  return it->get<std::string>();
}

// A table of entries with both texts (the message and the label files share the shape).
template <class List, class Entry>
List parseTable(std::string_view file, std::string_view text, size_t minimum) {
  const Value root = parseJson(file, text);
  const Value& data = rootList(file, root, "data");
  // With a minimum of 0, as for the labels, an empty list passes.
  if (data.size() < minimum)
    throw DataFileError(std::string(file), "holds " + std::to_string(data.size()) + " entries; at least " +
                                               std::to_string(minimum) + " are needed");
  List list;
  list.data.reserve(data.size());
  for (size_t i = 0; i < data.size(); ++i) {
    const std::string where = "entry " + std::to_string(i);
    if (!data[i].is_object()) throw DataFileError(std::string(file), where + " is not an object");
    Entry e;
    e.en = textMember(file, data[i], "en", where);
    e.pt_br = textMember(file, data[i], "pt_br", where);
    list.data.push_back(std::move(e));
  }
  return list;
}

}  // namespace

// The error_code overload keeps a failed status query from throwing. A missing file does not count
// as existing, so it passes the first test and is reported when LoadText returns nothing; a
// directory is stopped by the first test.
std::string GameData::ReadText(std::string_view path) {
  std::error_code ec;
  const auto status = std::filesystem::status(diskName(path), ec);
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    throw DataFileError(diskName(path), "is not a regular file");
  std::optional<std::string> text = engine::LoadText(path);
  if (!text) throw DataFileError(diskName(path), "cannot be read (missing?)");
  return std::move(*text);
}

namespace {

// An ore's name in one language: the inventory is keyed by it, so it must say something,
// end nowhere early, and be the only ore of that name.
void checkOreName(std::string_view file, const std::string& where, const char* language, const std::string& name,
                  const std::vector<std::string>& earlier) {
  if (name.empty()) throw DataFileError(std::string(file), where + " has an empty \"" + language + "\" name");
  if (name.find('\0') != std::string::npos)
    throw DataFileError(std::string(file), where + ": its \"" + language + "\" name holds a NUL character");
  // Names are compared within one language only, so an ore may have the same name in both. The
  // position in earlier is also the ore's number, which the message relies on.
  for (size_t i = 0; i < earlier.size(); ++i)
    if (earlier[i] == name)
      throw DataFileError(std::string(file), where + ": \"" + language + "\" name \"" + name +
                                                 "\" is already the name of ore " + std::to_string(i));
}

}  // namespace

// An entry's position is its ore code, so the order of the list must be kept: entry 0 becomes M0
// and entry 10 becomes M10.
OresDataList GameData::ParseOres(std::string_view file, std::string_view text) {
  const Value root = parseJson(file, text);
  const Value& minerios = rootList(file, root, "minerios");
  if (minerios.size() < kMinOres)
    throw DataFileError(std::string(file), "lists " + std::to_string(minerios.size()) + " ores; at least " +
                                               std::to_string(kMinOres) + " (M0 to M10) are needed");
  OresDataList list;
  list.minerios.reserve(minerios.size());
  std::vector<std::string> enNames, ptNames;
  for (size_t i = 0; i < minerios.size(); ++i) {
    const Value& entry = minerios[i];
    const std::string where = "ore " + std::to_string(i) + " (M" + std::to_string(i) + ")";
    if (!entry.is_object()) throw DataFileError(std::string(file), where + " is not an object");
    OresInformation info;
    info.en = textMember(file, entry, "en", where);
    info.pt_br = textMember(file, entry, "pt_br", where);
    // Both checks come before the names are added to the lists; otherwise each ore would be found
    // to duplicate itself.
    checkOreName(file, where, "en", info.en, enNames);
    checkOreName(file, where, "pt_br", info.pt_br, ptNames);
    enNames.push_back(info.en);
    ptNames.push_back(info.pt_br);
    const auto color = entry.find("color");
    if (color == entry.end() || !color->is_array())
      throw DataFileError(std::string(file), where + " has no \"color\" list");
    if (color->size() < 3)
      throw DataFileError(std::string(file), where + " has " + std::to_string(color->size()) +
                                                 " colour elements; red, green and blue are needed");
    // Elements past the third are ignored.
    for (size_t c = 0; c < 3; ++c) {
      float channel = 0;
      // The range test is written as a negated "inside" so that NaN, which fails every comparison,
      // is refused too. Both 0 and 1 are accepted, 1.5 is not.
      if (!engine::json::detail::ReadValue((*color)[c], channel) || !(channel >= 0.0f && channel <= 1.0f))
        throw DataFileError(std::string(file),
                            where + ": colour element " + std::to_string(c) + " is not a number from 0 to 1");
      info.color.push_back(channel);
    }
    list.minerios.push_back(std::move(info));
  }
  return list;
}

MessageDataList GameData::ParseMessages(std::string_view file, std::string_view text, size_t minimum) {
  return parseTable<MessageDataList, MensagensData>(file, text, minimum);
}

// No minimum is set here; a table too short for the screens shows up in LabelEn, when the lacking
// index is asked for.
DataList GameData::ParseLabels(std::string_view file, std::string_view text) {
  return parseTable<DataList, LanguageData>(file, text, 0);
}

// The Load functions read the disk on each call and neither use nor change what Check keeps.
OresDataList GameData::LoadOres(std::string_view path) { return ParseOres(diskName(path), ReadText(path)); }
MessageDataList GameData::LoadMessages(std::string_view path) { return ParseMessages(diskName(path), ReadText(path)); }
DataList GameData::LoadLabels(std::string_view path) { return ParseLabels(diskName(path), ReadText(path)); }

namespace {

// What the last Check read, and from which assets folder.
struct Kept {
  // Becomes true only at the end of a complete Check, so the initial empty state is never taken
  // for a result.
  bool ok = false;
  std::filesystem::path dir;
  std::string oresText, messagesText, labelsText;
  MessageDataList messages;
  DataList labels;
};

Kept& kept() {
  static Kept k;
  return k;
}

// If Check throws, nothing is returned and the next access tries again. A change of assets folder
// also leads to a new read.
const Kept& readOnce() {
  if (!kept().ok || kept().dir != engine::AssetsDir()) GameData::Check();
  return kept();
}

}  // namespace

// Everything is gathered in a local Kept, so a fault in any file leaves the previous result
// untouched.
void GameData::Check() {
  Kept fresh;
  fresh.dir = engine::AssetsDir();
  fresh.oresText = ReadText(kOresPath);
  // The built catalogue is not kept here: the call matters for the errors it may raise on the ore
  // list.
  DefinicoesItens::Build(ParseOres(diskName(kOresPath), fresh.oresText), diskName(kOresPath));
  fresh.messagesText = ReadText(kMessagesPath);
  fresh.messages = ParseMessages(diskName(kMessagesPath), fresh.messagesText);
  fresh.labelsText = ReadText(kLabelsPath);
  fresh.labels = ParseLabels(diskName(kLabelsPath), fresh.labelsText);
  fresh.ok = true;
  // References from the accessors name members of this one object, so they show the new contents
  // afterwards; references to single table entries do not survive the replacement.
  kept() = std::move(fresh);
}

const std::string& GameData::OresText() { return readOnce().oresText; }
const std::string& GameData::MessagesText() { return readOnce().messagesText; }
const std::string& GameData::LabelsText() { return readOnce().labelsText; }
const MessageDataList& GameData::Messages() { return readOnce().messages; }
const DataList& GameData::Labels() { return readOnce().labels; }

// Returns a copy, which a later Check cannot change. With 40 labels, index 39 is the last one
// accepted, and 40 or -1 throws.
std::string GameData::LabelEn(int index) {
  const DataList& labels = Labels();
  // A label the screens show but the table lacks would leave them blank: the table is short.
  if (index < 0 || static_cast<size_t>(index) >= labels.data.size())
    throw DataFileError(diskName(kLabelsPath), "holds " + std::to_string(labels.data.size()) +
                                                   " labels; the screens need label " + std::to_string(index));
  return labels.data[static_cast<size_t>(index)].en;
}
