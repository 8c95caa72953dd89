#pragma once
// The diagnostic log: lines for developers, never shown to the player.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

/// Writes one line at level: to the log file (when one is open), to stderr (when on), and
/// to the in-memory tail that tests read. Safe to call before anything is set up.
void Write(Level level, std::string_view line);
inline void Debug(std::string_view line) { Write(Level::Debug, line); }
inline void Info(std::string_view line) { Write(Level::Info, line); }
inline void Warning(std::string_view line) { Write(Level::Warning, line); }
inline void Error(std::string_view line) { Write(Level::Error, line); }

/// Appends lines to the file at path from now on (its folder is created). False when the
/// file cannot be opened; the log then goes on without a file.
bool OpenFile(const std::filesystem::path& path);
/// Stops writing to the file.
void CloseFile();
/// Turns the copy on stderr on or off (on by default; FORJARIA_LOG_STDERR=0 turns it off).
void SetStderr(bool on);

/// The message texts written since the last ClearLines (at most the last 20000), oldest first.
std::vector<std::string> Lines();
/// Forgets the in-memory tail.
void ClearLines();
/// True when some line since ClearLines contains text.
bool Contains(std::string_view text);

}  // namespace engine::log
