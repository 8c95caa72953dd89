#pragma once
// Text layout without a font: rich-text tags into styled runs, and runs into lines that
// fit a width. Measuring is left to the caller, so this can be checked without SDL.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Math.h"

namespace engine::sdl {

/// A piece of text in one style.
struct TextRun {
  std::string text;
  Color color;
  bool bold = false;
};

/// Splits text at its <b>, </b>, <color=#RRGGBB[AA]> (or a colour name) and </color>
/// tags; tags nest. Text outside any tag has the label's colour and boldness. Anything
/// that is not one of these tags is shown as written.
std::vector<TextRun> ParseRichText(std::string_view text, Color color, bool bold);

/// Width in pixels of text in the given boldness.
using MeasureText = std::function<int(std::string_view text, bool bold)>;

/// A stretch of one run on a line, x pixels from the line's start.
struct LineSegment {
  size_t run = 0;
  std::string text;
  int x = 0;
  int width = 0;
};
struct TextLine {
  std::vector<LineSegment> segments;
  int width = 0;
};

/// Lays runs out in lines: breaks at "\n", and when wrapWidth > 0 between words so that
/// lines fit (a word wider than a line is cut between characters). Spaces where a line
/// is broken are dropped. Always at least one line.
std::vector<TextLine> BreakLines(const std::vector<TextRun>& runs, int wrapWidth, const MeasureText& measure);

}  // namespace engine::sdl
