#pragma once
// A message for the player before the window opens, or instead of it.

#include <string>

namespace engine::sdl {

/// Shows text in a message box (an error or a notice) and waits until the player closes
/// it; false when no box can be shown (no display). May be called before the window exists.
bool ShowMessageBox(bool error, const std::string& title, const std::string& text);

}  // namespace engine::sdl
