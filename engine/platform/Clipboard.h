#pragma once
// The system clipboard, for texts the player copies out of the game or pastes in. The
// window backend plugs the desktop's clipboard in; without one (headless runs, tests) the
// clipboard is a text held in memory.

#include <functional>
#include <string>

namespace engine {

/// Puts text on the clipboard.
void SetClipboardText(const std::string& text);
/// The clipboard's text ("" when it holds none).
std::string ClipboardText();
/// Plugs a real clipboard in (both null: back to the one in memory, which has no box).
void SetClipboardBackend(std::function<void(const std::string&)> set, std::function<std::string()> get);
/// Whether the plugged-in clipboard is a box of its own (a page's): it shows the text it is
/// given with a file to keep, and asks the player for a text when it holds none.
void SetClipboardHasBox(bool hasBox);
/// True once a backend said it is such a box.
bool ClipboardHasBox();

}  // namespace engine
