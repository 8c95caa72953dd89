#include "backends/sdl/MessageBox.h"

#include <SDL2/SDL.h>

namespace engine::sdl {
namespace {

// The X11 box does not wrap: break the text at spaces into lines of about `width` characters.
std::string Wrapped(const std::string& text, size_t width) {
  std::string out;
  size_t lineStart = 0, lastSpace = std::string::npos;
  for (size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (text[i] == '\n') {
      lineStart = out.size();
      lastSpace = std::string::npos;
    } else if (text[i] == ' ') {
      lastSpace = out.size() - 1;
    }
    if (out.size() - lineStart > width && lastSpace != std::string::npos) {
      out[lastSpace] = '\n';
      lineStart = lastSpace + 1;
      lastSpace = std::string::npos;
    }
  }
  return out;
}

}  // namespace

bool ShowMessageBox(bool error, const std::string& title, const std::string& text) {
  const Uint32 kind = error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
  std::string shown = Wrapped(text, 72);
  // The terminal's line goes on from "forjaria: "; the box starts a sentence.
  if (!shown.empty() && shown[0] >= 'a' && shown[0] <= 'z') shown[0] = static_cast<char>(shown[0] - 'a' + 'A');
  return SDL_ShowSimpleMessageBox(kind, title.c_str(), shown.c_str(), nullptr) == 0;
}

}  // namespace engine::sdl
