/*
 * Translates composed text by scanning it from left to right against a table of phrase pairs. The
 * table is gathered on each call from the registered message and label tables and the item
 * catalogue, longest phrase first. At each position the first pair that fits is taken, and a byte
 * that starts no phrase is copied as it is. Replaced text is not scanned again.
 */
#include "game/l10n/Retranslate.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "game/l10n/MessagesTranslator.h"
#include "game/l10n/UiTranslator.h"
#include "game/rules/DefinicoesItens.h"

namespace l10n {

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;  // (from, to), longest first

bool wordByte(char c) {
  const auto u = static_cast<unsigned char>(c);
  return std::isalnum(u) || u >= 0x80;  // a letter of a UTF-8 sequence counts as a letter
}

Pairs pairs(const std::string& from, const std::string& to) {
  Pairs out;
  auto add = [&](const std::string& a, const std::string& b) {
    // An empty source would match at every position and never move the scan on.
    if (!a.empty() && a != b) out.emplace_back(a, b);
  };
  auto pick = [](const auto& entry, const std::string& code) -> const std::string& {
    return code == "pt_br" ? entry.pt_br : entry.en;
  };
  if (const MessagesTranslator* m = MessagesTranslator::instance.Get())
    for (const auto& e : m->mensagens.data) add(pick(e, from), pick(e, to));
  if (const UiTranslator* t = UiTranslator::translator.Get())
    for (const auto& e : t->objetos.data) add(pick(e, from), pick(e, to));
  const int32_t f = from == "pt_br" ? 1 : 0, g = to == "pt_br" ? 1 : 0;
  for (const DefinicoesItens::Mapa* map :
       {&DefinicoesItens::ores(), &DefinicoesItens::barras(), &DefinicoesItens::equipamentos()})
    for (const auto& [code, item] : *map) add(item.GetNomeLanguage(f), item.GetNomeLanguage(g));
  // Being stable, the sort keeps the order of adding among equal lengths: a message beats a label,
  // and a label beats a catalogue name.
  std::stable_sort(out.begin(), out.end(),
                   [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
  return out;
}

}  // namespace

std::string Retranslate(const std::string& text, const std::string& from, const std::string& to) {
  // Any code but "pt_br" counts as English, so two such codes return the text unchanged.
  const std::string own = from == "pt_br" ? "pt_br" : "en", other = to == "pt_br" ? "pt_br" : "en";
  if (text.empty() || own == other) return text;
  const Pairs table = pairs(own, other);
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    const Pairs::value_type* hit = nullptr;
    for (const auto& p : table) {
      const std::string& a = p.first;
      // compare clips at the end of the text, so a phrase longer than what is left just differs.
      if (text.compare(i, a.size(), a) != 0) continue;
      // Keeps "ore" from matching inside "more": the m before it is a word byte.
      if (wordByte(a.front()) && i > 0 && wordByte(text[i - 1])) continue;
      if (wordByte(a.back()) && i + a.size() < text.size() && wordByte(text[i + a.size()])) continue;
      hit = &p;
      break;
    }
    if (hit) {
      out += hit->second;
      i += hit->first.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

}  // namespace l10n
