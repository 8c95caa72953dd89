// A save text, as --import and the driver's import bring it in: refused whole, or a game
// that starts.
#include "game/state/SaveText.h"
#include "tests/fuzz/Harness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const SaveText::Checked checked = SaveText::Check(fuzz::Text(data, size));
  if (!checked.ok) {
    if (checked.error.empty() || checked.error.find('\n') != std::string::npos)
      fuzz::Finding("a refusal without its line");
    return 0;
  }
  fuzz::StartOn([&](engine::PrefStore& store) { SaveText::Apply(store, checked.entries); });
  return 0;
}
