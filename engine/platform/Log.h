#pragma once
// The diagnostic log: lines for developers, never shown to the player. They go to a
// rotating log file (every level), to stderr (warnings and errors; debug too when
// verbose) and to an in-memory tail that tests read. The file and stderr get the first
// 16 KB of a longer line, with its full length.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

/// Writes one line at level to the file (when one is open), to stderr (when its level
/// lets it through) and to the in-memory tail. Safe to call before anything is set up.
void Write(Level level, std::string_view line);
inline void Debug(std::string_view line) { Write(Level::Debug, line); }
inline void Info(std::string_view line) { Write(Level::Info, line); }
inline void Warning(std::string_view line) { Write(Level::Warning, line); }
inline void Error(std::string_view line) { Write(Level::Error, line); }

/// Size of one log file before it is rotated, and how many older files are kept.
inline constexpr uint64_t kFileBytes = 4 * 1024 * 1024;
inline constexpr uint32_t kOlderFiles = 3;

/// Writes every line to the file at path from now on (its folder is created), appending
/// to what it holds. When it grows past fileBytes it is renamed with a number before its
/// extension (game.log to game.1.log, game.1.log to game.2.log, ...; at most olderFiles
/// are kept) and a new one begun, so the log never takes more than about
/// (olderFiles + 1) x fileBytes. False when the file cannot be opened; the log then goes
/// on without a file.
bool OpenFile(const std::filesystem::path& path, uint64_t fileBytes = kFileBytes, uint32_t olderFiles = kOlderFiles);
/// Stops writing to the file.
void CloseFile();
/// The file being written, empty when none.
std::filesystem::path FilePath();
/// Turns the copy on stderr on or off (on by default; FORJARIA_LOG_STDERR=0 turns it off).
void SetStderr(bool on);
/// Debug and info lines reach stderr too (--verbose); otherwise only warnings and errors.
void SetVerbose(bool on);

/// The message texts written since the last ClearLines, whole, oldest first: at most the
/// last 20000, and older ones go while they hold more than 4 MB in all (the newest stays).
std::vector<std::string> Lines();
/// Forgets the in-memory tail.
void ClearLines();
/// True when some line since ClearLines contains text.
bool Contains(std::string_view text);

}  // namespace engine::log
