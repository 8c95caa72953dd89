/*
 * Texts go through the plugged-in functions where there are any and otherwise through held, all in
 * one Backend made on first use.
 */
#include "engine/platform/Clipboard.h"

namespace engine {
namespace {
struct Backend {
  std::function<void(const std::string&)> set;
  std::function<std::string()> get;
  std::string held;
  bool hasBox = false;
};
Backend& backend() {
  static Backend b;
  return b;
}
}  // namespace

void SetClipboardText(const std::string& text) {
  Backend& b = backend();
  if (b.set)
    b.set(text);
  else
    b.held = text;
}

std::string ClipboardText() {
  Backend& b = backend();
  return b.get ? b.get() : b.held;
}

void SetClipboardBackend(std::function<void(const std::string&)> set, std::function<std::string()> get) {
  Backend& b = backend();
  b.set = std::move(set);
  b.get = std::move(get);
  // Only unplugging both functions clears the flag; plugging in others leaves it as it was.
  if (!b.set && !b.get) b.hasBox = false;
}

void SetClipboardHasBox(bool hasBox) { backend().hasBox = hasBox; }

bool ClipboardHasBox() { return backend().hasBox; }

}  // namespace engine
