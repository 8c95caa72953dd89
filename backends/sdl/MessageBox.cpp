#include "backends/sdl/MessageBox.h"

#include <SDL2/SDL.h>

namespace engine::sdl {

bool ShowMessageBox(bool error, const std::string& title, const std::string& text) {
  const Uint32 kind = error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
  return SDL_ShowSimpleMessageBox(kind, title.c_str(), text.c_str(), nullptr) == 0;
}

}  // namespace engine::sdl
