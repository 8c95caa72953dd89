#pragma once
// The two text tables shipped with the game (the labels of the screens and the messages
// put into them), as read from their files: one entry type in both languages, by position.
// The rules' own texts come from the message table, and items are named in the player's
// language: the table and the record register here when they enter the scene, as they sit
// on floors above the rules.

#include <cstdint>
#include <string>
#include <vector>

/// One text in both languages.
class TextEntry {
 public:
  std::string en;
  std::string pt_br;

  template <class V>
  void Fields(V& v) {
    v("en", en);
    v("pt_br", pt_br);
  }
};

/// A text file: the position in data is the entry's index.
class TextList {
 public:
  std::vector<TextEntry> data;

  template <class V>
  void Fields(V& v) {
    v("data", data);
  }
};

using LanguageData = TextEntry;    ///< one label
using DataList = TextList;         ///< the label file
using MensagensData = TextEntry;   ///< one message
using MessageDataList = TextList;  ///< the message file

namespace texts {

/// Message index in the player's language from the registered message table; "" while
/// none is registered.
std::string Message(int32_t index);
/// The message table's lookup (nullptr: none).
void SetMessageSource(std::string (*source)(int32_t index));

/// The player's language code ("en", "pt_br") from the registered record; "" while none
/// is registered.
const std::string& Language();
/// The record's language (nullptr: none).
void SetLanguageSource(const std::string& (*source)());

}  // namespace texts
