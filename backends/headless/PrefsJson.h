#pragma once
// The preference store as JSON, and JSON written into it, for the driver.

#include <string>

#include "engine/storage/Json.h"

namespace engine {

class PrefStore;

/// Every key of the store, in key order: key -> text or integer.
json::Value PrefsJson(const PrefStore& store);
/// Writes each member of object into store (texts with SetString, integers with SetInt)
/// as one save moment. Checks every member first: on a member that is neither, or an
/// integer outside 64-bit signed, nothing is written and the reason names the member.
/// Returns "" when written, else the reason.
std::string ImportPrefs(PrefStore& store, const json::Value& object);

}  // namespace engine
