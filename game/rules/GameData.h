#pragma once
// The three data files shipped with the game, read and checked as a whole. A file that is
// missing or malformed throws DataFileError naming the file and the fault, so the start
// stops with one clear message instead of running on half a catalogue.

#include <cstddef>
#include <string>
#include <string_view>

#include "game/rules/DataFileError.h"
#include "game/rules/OresDataList.h"
#include "game/rules/TextTables.h"

class GameData {
 public:
  // Resource paths under the assets folder.
  static constexpr std::string_view kOresPath = "data/ores.json";
  static constexpr std::string_view kMessagesPath = "data/messages.json";
  static constexpr std::string_view kLabelsPath = "data/labels.json";
  /// M0..M10: the bars and deposits refer to every one of them.
  static constexpr size_t kMinOres = 11;
  /// Messages 0..32 are read by the game.
  static constexpr size_t kMinMessages = 33;

  /// The text of assets/<path>; DataFileError when it cannot be read.
  static std::string ReadText(std::string_view path);

  // Check text as the named file and return its records; DataFileError when it is not
  // JSON or not of the file's shape (ores: at least 11 entries, each with "en", "pt_br"
  // and three colour elements in 0..1; tables: a "data" list of entries with "en" and
  // "pt_br" texts, the message table at least `minimum` of them).
  static OresDataList ParseOres(std::string_view file, std::string_view text);
  static MessageDataList ParseMessages(std::string_view file, std::string_view text, size_t minimum = kMinMessages);
  static DataList ParseLabels(std::string_view file, std::string_view text);

  // ReadText and Parse together; the error names the file on disk.
  static OresDataList LoadOres(std::string_view path = kOresPath);
  static MessageDataList LoadMessages(std::string_view path = kMessagesPath);
  static DataList LoadLabels(std::string_view path = kLabelsPath);

  /// Reads and checks all three files, and that the catalogue builds from the ore list;
  /// what it read is kept for the accessors below.
  static void Check();

  // The shipped files as the last Check read them (a Check first when none has run for
  // the assets folder in use): a start reads each file once.
  static const std::string& OresText();
  static const std::string& MessagesText();
  static const std::string& LabelsText();
  static const MessageDataList& Messages();
  static const DataList& Labels();
  /// English text of label index (what a scene label shows before any language is set);
  /// DataFileError outside the table (the shipped table is too short for the screens).
  static std::string LabelEn(int index);
};
