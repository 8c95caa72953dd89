#include "game/l10n/Translator.h"

#include "game/l10n/UiTranslator.h"
#include "game/state/PlayerStats.h"

namespace {
std::string languageNow() {
  const PlayerStats* stats = PlayerStats::stats.Get();
  return stats ? stats->language : std::string("en");
}
}  // namespace

void Translator::OnCreate() {
  currentLanguage = languageNow();
  Write();
}

void Translator::OnUpdate() {
  const std::string now = languageNow();
  if (now == currentLanguage) return;
  currentLanguage = now;
  Write();
}

void Translator::Write() {
  // An empty entry shows empty here: only the re-labelling of the label array says
  // "error loading translation".
  engine::TextBase* label = itself.Get();
  UiTranslator* table = UiTranslator::translator.Get();
  if (label && table) label->text = table->GetMessage(location);
}
