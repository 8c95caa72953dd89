#pragma once
// The wrapper every stored list goes through: no stored record holds a list of records,
// so each element is turned into its own JSON text and the texts are stored as a list.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Json.h"

class SerializeObjects {
 public:
  std::vector<std::string> jsonList;

  template <class V>
  void Fields(V& v) {
    v("jsonList", jsonList);
  }

  /// Appends the JSON text of each element, in list order.
  template <class T>
  void Serialize(const std::vector<T>& list) {
    for (const T& item : list) jsonList.push_back(engine::json::ToText(item));
  }

  /// The text of a wrapper holding the JSON text of each record of items (through
  /// record_of), exactly as Serialize then ToText would give it, written straight into one
  /// text: a large inventory is saved without a text per record on the way.
  template <class Range, class Proj = std::identity>
  static std::string TextOf(const Range& items, Proj record_of = {}) {
    std::string out = "{\"jsonList\":[";  // the one member Fields lists
    std::string record;
    bool first = true;
    for (const auto& item : items) {
      if (!first) out += ',';
      first = false;
      record.clear();
      engine::json::AppendText(record, std::invoke(record_of, item));
      engine::json::detail::WriteString(out, record);
    }
    out += "]}";
    return out;
  }

  /// Reads every record of a stored list text, in stored order, handing each to take,
  /// which returns "" or why it leaves the record out. Everything left out (a member the
  /// record lacks or cannot hold, a text that is not a record, a record take refused) is
  /// added to dropped, so the caller can keep the text aside. False when text is not a
  /// list's text at all. reserve hears the number of records first.
  template <class R, class Take, class Reserve = void (*)(size_t)>
  static bool ReadRecords(
      std::string_view text, engine::json::Dropped& dropped, Take take, Reserve reserve = [](size_t) {}) {
    SerializeObjects wrapper;
    if (!engine::json::Overwrite(wrapper, text, &dropped)) return false;
    reserve(wrapper.jsonList.size());
    engine::json::Dropped parts;
    for (size_t i = 0; i < wrapper.jsonList.size(); ++i) {
      const auto where = [i] { return "jsonList[" + std::to_string(i) + "]"; };
      parts.clear();
      R record{};
      if (!engine::json::Overwrite(record, wrapper.jsonList[i], &parts)) {
        dropped.push_back(where() + " (not a JSON object)");
        continue;
      }
      for (const std::string& part : parts) dropped.push_back(where() + ": " + part);
      if (std::string why = take(std::move(record)); !why.empty()) dropped.push_back(where() + " (" + why + ")");
    }
    return true;
  }

  /// Parses each text, in order, into a new record appended to list; returns list.
  /// A text that is not a JSON object is skipped (and logged by the reader).
  template <class T>
  std::vector<T>& Unserialize(std::vector<T>& list) const {
    for (const std::string& text : jsonList)
      if (auto record = engine::json::FromText<T>(text)) list.push_back(std::move(*record));
    return list;
  }
};
