/*
 * Splits a command's argument text from either end and turns words into checked numbers. Readers
 * shorten rest_, a view into the caller's text, which must therefore outlive the Args; they leave
 * no space or tab at its ends, so an empty rest_ means nothing is left. End goes last, to refuse
 * leftovers. The number functions accept a word only as a whole, and faults leave as CommandError
 * with a message ready to print.
 */
#include "backends/headless/Args.h"

#include <charconv>
#include <cmath>

namespace engine {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t'; }

// Reads a quoted word at the start of text into out; returns its length in text, or 0
// when text does not start with a closed quoted word.
size_t readQuoted(std::string_view text, std::string& out) {
  if (text.empty() || text[0] != '"') return 0;
  out.clear();
  for (size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') return i + 1;
    if (c == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\')) {
      out += text[++i];
      continue;
    }
    out += c;
  }
  throw CommandError("a quote is not closed");
}

}  // namespace

void Args::Trim() {
  while (!rest_.empty() && isSpace(rest_.front())) rest_.remove_prefix(1);
  while (!rest_.empty() && isSpace(rest_.back())) rest_.remove_suffix(1);
}

std::string Args::Word(const char* what) {
  if (rest_.empty()) throw CommandError(std::string("needs ") + what);
  std::string word;
  size_t used = readQuoted(rest_, word);
  // Zero can only mean a bare word: even an empty quoted word "" uses 2 characters.
  if (used == 0) {
    while (used < rest_.size() && !isSpace(rest_[used])) ++used;
    word = std::string(rest_.substr(0, used));
  } else if (used < rest_.size() && !isSpace(rest_[used])) {
    throw CommandError("text after a closing quote: " + std::string(rest_));
  }
  rest_.remove_prefix(used);
  Trim();
  return word;
}

std::string Args::RestOrEmpty() {
  std::string word;
  const size_t used = rest_.empty() ? 0 : readQuoted(rest_, word);
  // Unquotes only when the quote spans everything: "a b" gives a b, but "a" b is returned as
  // written, quotes included.
  std::string out = used == rest_.size() && used > 0 ? word : std::string(rest_);
  rest_ = {};
  return out;
}

std::string Args::Rest(const char* what) {
  if (rest_.empty()) throw CommandError(std::string("needs ") + what);
  return RestOrEmpty();
}

std::string Args::LastWord(const char* what) {
  size_t start = rest_.size();
  while (start > 0 && !isSpace(rest_[start - 1])) --start;
  // A single word is refused too (start is 0), because something must remain for the next reader:
  // "Panel 5" yields 5 and leaves Panel.
  if (start == rest_.size() || start == 0) throw CommandError(std::string("needs ") + what);
  std::string word(rest_.substr(start));
  rest_.remove_suffix(rest_.size() - start);
  Trim();
  return word;
}

void Args::End() const {
  if (!rest_.empty()) throw CommandError("unexpected " + Quoted(rest_));
}

double Number(const std::string& text, const char* what) {
  double v = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  // from_chars stops at the first character it can't use, so ptr catches "5s"; it also parses
  // "inf" and "nan", which isfinite refuses.
  if (ec != std::errc() || ptr != end || !std::isfinite(v))
    throw CommandError(std::string(what) + ": not a number: " + Quoted(text));
  return v;
}

double NonNegative(const std::string& text, const char* what) {
  const double v = Number(text, what);
  if (v < 0) throw CommandError(std::string(what) + ": must not be negative: " + text);
  return v;
}

double Positive(const std::string& text, const char* what) {
  const double v = Number(text, what);
  if (!(v > 0)) throw CommandError(std::string(what) + ": must be more than 0: " + text);
  return v;
}

uint64_t Count(const std::string& text, const char* what) {
  uint64_t v = 0;
  const char* end = text.data() + text.size();
  // For an unsigned type from_chars takes no minus sign, and a value past 64 bits sets ec, so
  // neither wraps round.
  auto [ptr, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || ptr != end) throw CommandError(std::string(what) + ": not a whole number: " + Quoted(text));
  return v;
}

std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}

}  // namespace engine
