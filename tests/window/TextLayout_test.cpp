/*
 * Checks how rich text becomes styled runs and how runs are broken into lines. ParseRichText turns
 * tags into runs, BreakLines cuts runs to a width, and the last test puts the two together. Widths
 * come from fakeWidth instead of a font, so each expected number can be worked out by hand.
 */
#include "backends/sdl/TextLayout.h"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

// Ten pixels a character (a UTF-8 character counts once), twelve in bold.
int fakeWidth(std::string_view s, bool bold) {
  int n = 0;
  // Bytes of the form 10xxxxxx only continue a character and are left out: the five bytes of "ção"
  // count 3, or 30 pixels.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n * (bold ? 12 : 10);
}
const MeasureText kMeasure = fakeWidth;

std::vector<std::string> lineTexts(const std::vector<TextLine>& lines) {
  std::vector<std::string> out;
  for (const auto& l : lines) {
    std::string s;
    for (const auto& seg : l.segments) s += seg.text;
    out.push_back(s);
  }
  return out;
}

const Color kWhite{1, 1, 1, 1};

TEST(RichText, TagsBecomeStyledRuns) {
  const auto runs = ParseRichText("Ouro: <b>12</b> <color=#FF000080>barras</color>!", kWhite, false);
  // The lone space between the two tags is a run of its own, between "12" and "barras".
  ASSERT_EQ(runs.size(), 5u);
  EXPECT_EQ(runs[0].text, "Ouro: ");
  EXPECT_EQ(runs[1].text, "12");
  EXPECT_TRUE(runs[1].bold);
  EXPECT_FALSE(runs[2].bold);
  EXPECT_EQ(runs[3].text, "barras");
  EXPECT_EQ(runs[3].color, (Color{1, 0, 0, 128 / 255.0f}));
  EXPECT_EQ(runs[4].color, kWhite);
}

TEST(RichText, NestedColoursComeBackAndUnknownTagsStayText) {
  const auto runs = ParseRichText("<color=red>a<color=#00FF00>b</color>c</color> <i>d", kWhite, false);
  // Closing the inner colour goes back to red, not to the label's white, so colours have to nest.
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_EQ(runs[0].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(runs[1].color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(runs[2].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(runs[3].text, " <i>d");
  // A stray closing tag does not take away the label's own style.
  const auto plain = ParseRichText("</color></b>x", {0, 0, 1, 1}, true);
  ASSERT_EQ(plain.size(), 1u);
  EXPECT_TRUE(plain[0].bold);
  EXPECT_EQ(plain[0].color, (Color{0, 0, 1, 1}));
}

struct BreakCase {
  std::string text;
  int wrap;
  std::vector<std::string> lines;
};

class LineBreaking : public ::testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaking, FitsTheWidth) {
  const BreakCase& c = GetParam();
  const auto lines = BreakLines({{c.text, kWhite, false}}, c.wrap, kMeasure);
  EXPECT_EQ(lineTexts(lines), c.lines);
  // A wrap of 0 means no limit, so there is no width to hold the line to.
  for (const auto& l : lines)
    if (c.wrap > 0) {
      EXPECT_LE(l.width, c.wrap) << c.text;
    }
}

// A line may fill the width exactly: "Minério de" is 10 characters, 100 pixels. A word too long
// for a line is cut, "Fundição" at 30 pixels into 3, 3 and 2 characters.
INSTANTIATE_TEST_SUITE_P(
    Table, LineBreaking,
    ::testing::Values(BreakCase{"", 100, {""}},                                                    //
                      BreakCase{"Minério de ferro", 0, {"Minério de ferro"}},                      // no wrapping
                      BreakCase{"Minério de ferro", 100, {"Minério de", "ferro"}},                 // accents count once
                      BreakCase{"a b c d", 30, {"a b", "c d"}},                                    //
                      BreakCase{"um\n\ndois", 100, {"um", "", "dois"}},                            // forced breaks
                      BreakCase{"Cobre : 2\r\nFerro : 1\r\n", 0, {"Cobre : 2", "Ferro : 1", ""}},  // CR LF: one break
                      BreakCase{"Fundição", 30, {"Fun", "diç", "ão"}},                             // cut by character
                      BreakCase{"  recuo", 0, {"  recuo"}}));  // leading spaces kept

TEST(LineBreakingRich, AWordAcrossTagsStaysWhole) {
  const auto runs = ParseRichText("xx <b>Ou</b>ro", kWhite, false);
  // With "xx " (30) in front, "Ouro" (24 bold + 20 plain = 44) does not fit in 50, so the whole
  // word moves down though a tag splits it.
  const auto lines = BreakLines(runs, 50, kMeasure);
  EXPECT_EQ(lineTexts(lines), (std::vector<std::string>{"xx", "Ouro"}));
  ASSERT_EQ(lines[1].segments.size(), 2u);
  EXPECT_EQ(lines[1].segments[1].x, 24);  // after the bold "Ou"
  EXPECT_EQ(lines[1].width, 44);
}

}  // namespace
}  // namespace engine::sdl
