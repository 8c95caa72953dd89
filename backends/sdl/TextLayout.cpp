/*
 * Turns tagged text into styled runs, then breaks runs into measured lines. ParseRichText scans
 * the text once and closes a run where a known tag may change the style. BreakLines cuts runs into
 * words, spaces and line breaks and feeds them in order to a LineBuilder, which decides where
 * lines end using the caller's measure function. Tokens hold views into the runs' text and the
 * finished segments name their run by index, so the runs must outlive the layout and be kept with
 * its result.
 */
#include "backends/sdl/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace engine::sdl {
namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Leaves out untouched on failure. Hex digits go in pairs to the channels, and alpha stays 1 when
// there are six: #FF8000 gives 255/255, 128/255, 0 and 1. Names must match exactly, in lower case.
bool parseColor(std::string_view v, Color& out) {
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  if (!v.empty() && v[0] == '#') {
    v.remove_prefix(1);
    if (v.size() != 6 && v.size() != 8) return false;
    float ch[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < v.size() / 2; ++i) {
      const int hi = hexDigit(v[2 * i]), lo = hexDigit(v[2 * i + 1]);
      if (hi < 0 || lo < 0) return false;
      ch[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {ch[0], ch[1], ch[2], ch[3]};
    return true;
  }
  struct Named {
    std::string_view name;
    Color color;
  };
  static const Named names[] = {
      {"black", {0, 0, 0, 1}},         {"white", {1, 1, 1, 1}},
      {"red", {1, 0, 0, 1}},           {"green", {0, 0.5f, 0, 1}},
      {"lime", {0, 1, 0, 1}},          {"blue", {0, 0, 1, 1}},
      {"yellow", {1, 1, 0, 1}},        {"orange", {1, 0.65f, 0, 1}},
      {"cyan", {0, 1, 1, 1}},          {"magenta", {1, 0, 1, 1}},
      {"grey", {0.5f, 0.5f, 0.5f, 1}}, {"gray", {0.5f, 0.5f, 0.5f, 1}},
      {"purple", {0.5f, 0, 0.5f, 1}},  {"brown", {0.65f, 0.16f, 0.16f, 1}},
  };
  for (const Named& n : names)
    if (v == n.name) {
      out = n.color;
      return true;
    }
  return false;
}

struct Piece {
  size_t run;
  std::string_view text;
};

enum class TokenKind { Word, Space, Newline };
struct Token {
  TokenKind kind;
  std::vector<Piece> pieces;  // a word may span runs ("<b>Ou</b>ro")
};

std::vector<Token> tokenize(const std::vector<TextRun>& runs) {
  std::vector<Token> out;
  for (size_t r = 0; r < runs.size(); ++r) {
    std::string_view t = runs[r].text;
    size_t i = 0;
    while (i < t.size()) {
      if (t[i] == '\n') {
        out.push_back({TokenKind::Newline, {}});
        ++i;
        continue;
      }
      if (t[i] == '\r') {  // "\r\n" line ends (the game's material lists) break once
        ++i;
        continue;
      }
      const bool space = t[i] == ' ' || t[i] == '\t';
      size_t j = i;
      while (j < t.size() && t[j] != '\n' && t[j] != '\r' && ((t[j] == ' ' || t[j] == '\t') == space)) ++j;
      const TokenKind kind = space ? TokenKind::Space : TokenKind::Word;
      Piece piece{r, t.substr(i, j - i)};
      // Only a stretch at the start of its run can join the token before it: the runs "Ou" and
      // "ro" make one word of two pieces, which is wrapped as a unit.
      if (!out.empty() && out.back().kind == kind && i == 0)
        out.back().pieces.push_back(piece);  // continues across a tag
      else
        out.push_back({kind, {piece}});
      i = j;
    }
  }
  return out;
}

// Length of the UTF-8 character at this index, read from its lead byte: 0xC3 gives 2. A byte that
// starts no character counts as 1, and the length is cut at the end of s, so a loop over it
// advances and stays in bounds.
size_t utf8Length(std::string_view s, size_t at) {
  const auto c = static_cast<unsigned char>(s[at]);
  size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  return std::min(n, s.size() - at);
}

class LineBuilder {
 public:
  LineBuilder(const std::vector<TextRun>& runs, int wrap, const MeasureText& measure)
      : runs_(runs), wrap_(wrap), measure_(measure) {
    // A first line from the start keeps lines_.back() valid and makes empty input yield one empty
    // line.
    lines_.emplace_back();
  }

  void Word(const Token& w) {
    if (wrap_ <= 0) {  // nothing to fit: the line is measured once it is whole
      for (const Piece& p : pendingSpaces_) Append(p);
      pendingSpaces_.clear();
      for (const Piece& p : w.pieces) Append(p);
      return;
    }
    const int width = widthOf(w.pieces);
    const int spaces = widthOf(pendingSpaces_);
    TextLine& line = lines_.back();
    // With wrap_ 100, a line of 60, spaces of 5 and a word of 40 come to 105, so the word starts a
    // new line and the spaces are dropped; exactly 100 still fits. NewLine can move the lines in
    // memory, so line must not be used after it.
    if (wrap_ > 0 && !line.segments.empty() && line.width + spaces + width > wrap_) {
      NewLine();
    } else {
      for (const Piece& p : pendingSpaces_) Append(p);
    }
    pendingSpaces_.clear();
    if (wrap_ > 0 && width > wrap_) {
      for (const Piece& p : w.pieces) AppendCut(p);
      return;
    }
    for (const Piece& p : w.pieces) Append(p);
  }
  // Spaces wait until the next token shows whether they stand inside a line or at its end.
  void Space(const Token& s) { pendingSpaces_.insert(pendingSpaces_.end(), s.pieces.begin(), s.pieces.end()); }
  void Newline() {
    // Spaces before a forced break still count when nothing wraps (a label "a  \n").
    if (wrap_ <= 0)
      for (const Piece& p : pendingSpaces_) Append(p);
    pendingSpaces_.clear();
    Settle();
    lines_.emplace_back();
  }
  std::vector<TextLine> Finish() {
    if (wrap_ <= 0)
      for (const Piece& p : pendingSpaces_) Append(p);
    Settle();
    return std::move(lines_);
  }

 private:
  int widthOf(const std::vector<Piece>& pieces) const {
    int w = 0;
    for (const Piece& p : pieces) w += measure_(p.text, runs_[p.run].bold);
    return w;
  }
  void NewLine() { lines_.emplace_back(); }
  // Without wrapping, the last line's segments are measured once, when the line is whole
  // (a list of thousands of lines would otherwise measure each segment word by word).
  void Settle() {
    if (wrap_ > 0) return;
    TextLine& line = lines_.back();
    line.width = 0;
    for (LineSegment& s : line.segments) {
      s.x = line.width;
      s.width = measure_(s.text, runs_[s.run].bold);
      line.width += s.width;
    }
  }
  void Append(const Piece& p) {
    TextLine& line = lines_.back();
    if (wrap_ <= 0) {
      if (!line.segments.empty() && line.segments.back().run == p.run)
        line.segments.back().text += p.text;
      else
        line.segments.push_back({p.run, std::string(p.text), 0, 0});
      return;
    }
    if (!line.segments.empty() && line.segments.back().run == p.run) {
      LineSegment& s = line.segments.back();
      s.text += p.text;
      // The joined text is measured again because kerning can make it differ from the sum of its
      // parts. The segment is the last on its line, so growing from 30 to 52 adds 22 to the line
      // and moves no other x.
      const int w = measure_(s.text, runs_[p.run].bold);
      line.width += w - s.width;
      s.width = w;
      return;
    }
    const int w = measure_(p.text, runs_[p.run].bold);
    line.segments.push_back({p.run, std::string(p.text), line.width, w});
    line.width += w;
  }
  // A word too long for any line goes in character by character.
  void AppendCut(const Piece& p) {
    size_t i = 0;
    while (i < p.text.size()) {
      const size_t n = utf8Length(p.text, i);
      const std::string_view ch = p.text.substr(i, n);
      const int w = measure_(ch, runs_[p.run].bold);
      // A line without segments takes the character even if it is wider than wrap_; otherwise a
      // very narrow width would leave empty lines.
      if (!lines_.back().segments.empty() && lines_.back().width + w > wrap_) NewLine();
      Append({p.run, ch});
      i += n;
    }
  }

  const std::vector<TextRun>& runs_;
  int wrap_;
  const MeasureText& measure_;
  std::vector<TextLine> lines_;
  std::vector<Piece> pendingSpaces_;
};

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text, Color color, bool bold) {
  std::vector<TextRun> runs;
  std::vector<Color> colors{color};
  // Counts open bold tags, so closing an inner one leaves the outer in force. A bold label starts
  // at 1, and a stray closing tag cannot take it lower.
  int boldDepth = bold ? 1 : 0;
  std::string current;
  // Has to run before a style change, since the run takes the colour and boldness in force now.
  // The clear gives the moved-from string a known empty state.
  auto flush = [&] {
    if (current.empty()) return;
    runs.push_back({std::move(current), colors.back(), boldDepth > 0});
    current.clear();
  };
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {
      const size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        Color c;
        bool known = true;
        if (tag == "b") {
          flush();
          ++boldDepth;
        } else if (tag == "/b") {
          flush();
          boldDepth = std::max(bold ? 1 : 0, boldDepth - 1);
        } else if (tag.rfind("color=", 0) == 0) {
          flush();
          // An unreadable colour repeats the current one, so that its closing tag has an entry of
          // its own to pop.
          colors.push_back(parseColor(tag.substr(6), c) ? c : colors.back());
        } else if (tag == "/color") {
          flush();
          if (colors.size() > 1) colors.pop_back();
        } else {
          known = false;
        }
        if (known) {
          i = close;
          continue;
        }
      }
    }
    // After an unknown tag just its opening bracket is taken here, so a known tag that starts
    // before the same closing bracket is still found.
    current += text[i];
  }
  flush();
  return runs;
}

std::vector<TextLine> BreakLines(const std::vector<TextRun>& runs, int wrapWidth, const MeasureText& measure) {
  LineBuilder b(runs, wrapWidth, measure);
  for (const Token& t : tokenize(runs)) {
    switch (t.kind) {
      case TokenKind::Word:
        b.Word(t);
        break;
      case TokenKind::Space:
        b.Space(t);
        break;
      case TokenKind::Newline:
        b.Newline();
        break;
    }
  }
  return b.Finish();
}

}  // namespace engine::sdl
