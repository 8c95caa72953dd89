// The text stored under "actionStats" (the deposit records), as a player's store brings it in.
#include "tests/fuzz/Harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  fuzz::StartOn([&](engine::PrefStore& store) { store.SetString("actionStats", text); });
  return 0;
}
