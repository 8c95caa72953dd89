#pragma once
// The words after a driver command. A word is a run of non-spaces, or a "quoted" text
// (with \" and \\ inside) for names that hold spaces.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A command that cannot be run: the driver reports the reason with the line.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Reads a command's arguments from left to right; each reader throws CommandError
/// naming what is missing or wrong.
class Args {
 public:
  explicit Args(std::string_view text) : rest_(text) { Trim(); }

  /// Nothing is left.
  bool Empty() const { return rest_.empty(); }
  /// The next word; throws "needs <what>" when there is none.
  std::string Word(const char* what);
  /// All that is left, trimmed (one quoted word is unquoted); throws when nothing is.
  std::string Rest(const char* what);
  /// All that is left, or "" (one quoted word is unquoted).
  std::string RestOrEmpty();
  /// The last word of what is left, taken off its end (for "PATH SECONDS").
  std::string LastWord(const char* what);
  /// Throws when anything is left.
  void End() const;

 private:
  void Trim();
  std::string_view rest_;
};

/// Seconds or another finite number >= 0; throws "<what>: not a number ...".
double NonNegative(const std::string& text, const char* what);
/// A finite number > 0.
double Positive(const std::string& text, const char* what);
/// A whole number >= 0.
uint64_t Count(const std::string& text, const char* what);
/// A finite number, of either sign.
double Number(const std::string& text, const char* what);

/// text in double quotes, with quotes and backslashes escaped, for messages.
std::string Quoted(std::string_view text);

}  // namespace engine
