// The ore-names data file: refused with one message, or a catalogue built from it.
#include "game/rules/DefinicoesItens.h"
#include "game/rules/GameData.h"
#include "tests/fuzz/Harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const OresDataList list = GameData::ParseOres("ores.json", fuzz::Text(data, size));
    DefinicoesItens::Build(list);
  } catch (const DataFileError&) {
  }
  return 0;
}
