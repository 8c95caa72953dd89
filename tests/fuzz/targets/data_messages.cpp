// The message table data file: refused with one message, or read whole.
#include "game/rules/GameData.h"
#include "tests/fuzz/Harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    GameData::ParseMessages("messages.json", fuzz::Text(data, size));
  } catch (const DataFileError&) {
  }
  return 0;
}
