/*
 * Turns the preference store into one flat JSON object and writes such an object back, in two
 * passes over its members: check all, then store.
 */
#include "backends/headless/PrefsJson.h"

#include <cstdint>
#include <limits>

#include "engine/storage/PrefStore.h"

namespace engine {

json::Value PrefsJson(const PrefStore& store) {
  json::Value j = json::Value::object();
  for (const PrefEntry& e : store.Entries()) {
    if (const auto* text = std::get_if<std::string>(&e.value))
      j[e.key] = *text;
    else
      j[e.key] = std::get<int64_t>(e.value);
  }
  return j;
}

std::string ImportPrefs(PrefStore& store, const json::Value& object) {
  if (!object.is_object()) return "not a JSON object";
  for (const auto& [key, value] : object.items()) {
    const std::string member = "member \"" + key + "\": ";
    if (value.is_string() || value.is_number_integer()) {
      // Negative values always fit; only an unsigned one can exceed the limit: 9223372036854775807
      // passes, while 9223372036854775808 would wrap in the get below and is refused.
      if (value.is_number_unsigned() && value.get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()))
        return member + "integer too large for the store";
      continue;
    }
    return member + "neither a text nor an integer (" + std::string(value.type_name()) + ")";
  }
  // Made only after the checks, so a refused import never opens a save moment.
  SaveMoment moment(store);
  for (const auto& [key, value] : object.items()) {
    if (value.is_string())
      store.SetString(key, value.get<std::string>());
    else
      store.SetInt(key, value.get<int64_t>());
  }
  return "";
}

}  // namespace engine
