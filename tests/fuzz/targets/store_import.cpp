// A whole store, as the driver's prefs-import brings it in: a JSON object of keys.
#include "backends/headless/PrefsJson.h"
#include "engine/storage/Json.h"
#include "tests/fuzz/Harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::json::Dropped repeated;
  const auto value = engine::json::Parse(fuzz::Text(data, size), &repeated);
  if (!value || !repeated.empty()) return 0;  // the driver refuses it with a message
  // An object the driver refuses (ImportPrefs names why) leaves the store empty.
  fuzz::StartOn([&](engine::PrefStore& store) { engine::ImportPrefs(store, *value); });
  return 0;
}
