// Numbers shortened with a letter suffix and coloured by magnitude; durations in days and
// clock time.

#include <charconv>
#include <string>

#include "game/rules/DefinicoesGerais.h"
#include "game/rules/TextTables.h"

namespace {

constexpr engine::Color kBranco{1, 1, 1, 1};
constexpr engine::Color kAmarelo{1, 235.0f / 255.0f, 4.0f / 255.0f, 1};
constexpr engine::Color kVerde{0, 1, 0, 1};
constexpr engine::Color kAzul{0, 0, 1, 1};
constexpr engine::Color kCiano{0, 1, 1, 1};
constexpr engine::Color kVermelho{1, 0, 0, 1};

template <class Label>
std::string setLabel(Label& label, uint64_t valor) {
  auto [text, color] = DefinicoesGerais::FormatNumber(valor);
  // Colour first: a label whose text does not change still takes its band's colour.
  label.color = color;
  label.text = text;
  return text;
}

}  // namespace

std::pair<std::string, engine::Color> DefinicoesGerais::FormatNumber(uint64_t valor) {
  // Each band starts at ten of its unit; the quotient is truncated, never rounded.
  struct Band {
    uint64_t from;
    uint64_t unit;
    const char* suffix;
    engine::Color color;
  };
  static constexpr Band bands[] = {
      {10000000000000000000ull, 1000000000000000000ull, "Q", kVermelho},
      {10000000000000000ull, 1000000000000000ull, "q", kCiano},
      {10000000000000ull, 1000000000000ull, "t", kAzul},
      {10000000000ull, 1000000000ull, "b", kVerde},
      {10000000ull, 1000000ull, "m", kAmarelo},
      {10000ull, 1000ull, "k", azulClaro},
  };
  for (const Band& b : bands)
    if (valor >= b.from) return {std::to_string(valor / b.unit) + b.suffix, b.color};
  return {std::to_string(valor), kBranco};
}

std::string DefinicoesGerais::FormatNumberText(engine::Text& text, uint64_t valor) { return setLabel(text, valor); }

std::string DefinicoesGerais::FormatNumberText(engine::RichText& text, uint64_t valor) { return setLabel(text, valor); }

std::string DefinicoesGerais::FromatNumberToString(uint64_t valor) { return FormatNumber(valor).first; }

std::string DefinicoesGerais::FormatTime(int32_t time) {
  // Truncating division: a negative time gives negative parts.
  const int32_t days = time / 86400;
  int32_t rest = time % 86400;
  const int32_t hours = rest / 3600;
  rest = rest % 3600;
  const int32_t minutes = rest / 60;
  const int32_t seconds = rest % 60;
  const std::string dias = texts::Message(0);
  return std::to_string(days) + " " + dias + " - " + std::to_string(hours) + ":" + std::to_string(minutes) + ":" +
         std::to_string(seconds);
}

std::pair<std::string, int32_t> DefinicoesGerais::SplitIten(const std::string& item) {
  if (item.empty()) return {"", 0};
  const size_t p = item.find('+');
  if (p == std::string::npos) return {item, 0};
  // The base name ends before the space that precedes "+".
  const std::string base = p == 0 ? std::string() : item.substr(0, p - 1);
  int32_t grade = 0;
  const char* first = item.data() + p + 1;
  const char* last = item.data() + item.size();
  const auto [end, ec] = std::from_chars(first, last, grade);
  if (ec != std::errc() || end != last || first == last || *first == '-') grade = 0;
  return {base, grade};
}
