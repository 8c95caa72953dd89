// Short-scale numbers with their colours, and durations.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/ui/Text.h"
#include "game/rules/DefinicoesGerais.h"
#include "tests/support/GameFixture.h"

namespace {

// Pins down how numbers and durations read on screen. The number tests run a table of values
// through the formatter and compare text and colour with the constants here, then check that
// writing into a text component sets both. The duration tests build the expected sentence around
// the word for days, fetched from the translator so that it follows the player's language.
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kYellow{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};
constexpr engine::Color kBlue{0, 0, 1, 1};
constexpr engine::Color kCyan{0, 1, 1, 1};
constexpr engine::Color kRed{1, 0, 0, 1};

// A unit takes over at ten of itself, so the rows sit on both sides of each switch: 9999999 still
// reads 9999k, 10000000 reads 10m. The rest is cut, not rounded: 15999 / 1000 gives 15k.
TEST(FormatNumber, EachBandStartsAtTenOfItsUnitAndDropsTheFraction) {
  const struct {
    uint64_t valor;
    const char* text;
    engine::Color color;
  } rows[] = {
      {0, "0", kWhite},
      {9999, "9999", kWhite},
      {10000, "10k", DefinicoesGerais::azulClaro},
      {15999, "15k", DefinicoesGerais::azulClaro},
      {9999999, "9999k", DefinicoesGerais::azulClaro},
      {10000000, "10m", kYellow},
      {9999999999, "9999m", kYellow},
      {10000000000, "10b", kGreen},
      {9999999999999, "9999b", kGreen},
      {10000000000000, "10t", kBlue},
      {9999999999999999, "9999t", kBlue},
      {10000000000000000, "10q", kCyan},
      {9999999999999999999u, "9999q", kCyan},
      {10000000000000000000u, "10Q", kRed},
      {UINT64_MAX, "18Q", kRed},
  };
  for (const auto& r : rows) {
    const auto [text, color] = DefinicoesGerais::FormatNumber(r.valor);
    EXPECT_EQ(text, r.text) << r.valor;
    EXPECT_EQ(color, r.color) << r.valor;
    EXPECT_EQ(DefinicoesGerais::FromatNumberToString(r.valor), r.text);
  }
  // The rows compare against this constant itself, so its value is pinned separately.
  EXPECT_EQ(DefinicoesGerais::azulClaro, (engine::Color{0, 0.7f, 1, 1}));
}

// 10500 also reads 10k, so a writer that skipped unchanged text would leave the label white.
TEST(FormatNumberText, SetsTheBandColourEvenWhenTheTextStaysTheSame) {
  auto holder = engine::SceneObject::Create("label");
  engine::Text& plain = holder->AddComponent<engine::Text>();
  plain.text = "10k";
  plain.color = kWhite;
  EXPECT_EQ(DefinicoesGerais::FormatNumberText(plain, 10500), "10k");
  EXPECT_EQ(plain.text, "10k");
  EXPECT_EQ(plain.color, DefinicoesGerais::azulClaro);

  engine::RichText& rich = holder->AddComponent<engine::RichText>();
  rich.text = "old";
  EXPECT_EQ(DefinicoesGerais::FormatNumberText(rich, UINT64_MAX), "18Q");
  EXPECT_EQ(rich.text, "18Q");
  EXPECT_EQ(rich.color, kRed);
}

class FormatTime : public GameFixture {
 protected:
  // Looked up at each call, so it gives the word in the language set at that moment.
  std::string days() { return MessagesTranslator::instance->GetMessage(0); }
};

// Parts truncate toward zero and each nonzero one carries the sign: -3903 is -(3600 + 5 * 60 + 3),
// giving 0 days and -1:-5:-3.
TEST_F(FormatTime, DaysThenClockWithoutLeadingZeros) {
  const struct {
    int32_t seconds;
    const char* day;
    const char* clock;
  } rows[] = {
      {0, "0", "0:0:0"},        {86399, "0", "23:59:59"},   {86400, "1", "0:0:0"},          {3903, "0", "1:5:3"},
      {-3903, "0", "-1:-5:-3"}, {-90061, "-1", "-1:-1:-1"}, {INT32_MAX, "24855", "3:14:7"},
  };
  for (const auto& r : rows)
    EXPECT_EQ(DefinicoesGerais::FormatTime(r.seconds), std::string(r.day) + " " + days() + " - " + r.clock)
        << r.seconds;
}

TEST_F(FormatTime, TheWordForDaysFollowsTheLanguage) {
  const std::string english = DefinicoesGerais::FormatTime(86400);
  stats().language = "pt_br";
  const std::string portuguese = DefinicoesGerais::FormatTime(86400);
  EXPECT_EQ(portuguese, "1 " + days() + " - 0:0:0");
  EXPECT_NE(english, portuguese);
}

}  // namespace
