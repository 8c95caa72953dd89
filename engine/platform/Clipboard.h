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
/// Plugs a real clipboard in (both null: back to the one in memory, which offers no file).
void SetClipboardBackend(std::function<void(const std::string&)> set, std::function<std::string()> get);
/// Whether the plugged-in clipboard also hands its text over as a file to keep (a page's
/// box with a download), so that the game writes no file of its own beside the save.
void SetClipboardOffersFile(bool offers);
/// True once a backend said it offers the text as a file.
bool ClipboardOffersFile();

}  // namespace engine
