#pragma once
// The wrapper every stored list goes through: no stored record holds a list of records,
// so each element is turned into its own JSON text and the texts are stored as a list.

#include <functional>
#include <string>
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

  /// Parses each text, in order, into a new record appended to list; returns list.
  /// A text that is not a JSON object is skipped (and logged by the reader).
  template <class T>
  std::vector<T>& Unserialize(std::vector<T>& list) const {
    for (const std::string& text : jsonList)
      if (auto record = engine::json::FromText<T>(text)) list.push_back(std::move(*record));
    return list;
  }
};
