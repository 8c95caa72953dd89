/*
 * Serves label texts by index and writes them into the bound labels. OnCreate registers the first
 * instance and parses the table unless it came filled. After that GetMessage takes the language
 * from the player record, while SetLanguage uses the code it is given; both treat any code but
 * "pt_br" as English.
 */
#include "game/l10n/UiTranslator.h"

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "game/rules/FirstWins.h"
#include "game/rules/GameData.h"
#include "game/state/PlayerStats.h"

engine::Ref<UiTranslator> UiTranslator::translator;

namespace {
const std::string& textFor(const LanguageData& entry, const std::string& code) {
  return code == "pt_br" ? entry.pt_br : entry.en;
}
}  // namespace

void UiTranslator::OnCreate() {
  if (!RegisterFirst(translator, *this)) return;
  if (!objetos.data.empty()) return;  // handed in parsed
  try {
    objetos = GameData::ParseLabels("label table", languagesJsonAsset);
  } catch (const DataFileError& e) {
    // The start checks the shipped file; a table handed in by other means reads as empty.
    engine::log::Error(e.what());
    // With no entries, GetMessage returns "" for every index and SetLanguage leaves all labels as
    // they are.
    objetos = {};
  }
}

void UiTranslator::RemapRefs(const engine::CloneMap& map) {
  for (auto& label : objetosATraduzir) label.Remap(map);
}

std::string UiTranslator::GetMessage(int32_t x) const {
  if (x < 0 || static_cast<size_t>(x) >= objetos.data.size()) {
    engine::log::Warning("no label " + std::to_string(x) + " in the label table");
    return "";
  }
  // Read at each call, so a changed language shows at once; without a player record the text is
  // English.
  const PlayerStats* stats = PlayerStats::stats.Get();
  return textFor(objetos.data[static_cast<size_t>(x)], stats ? stats->language : std::string("en"));
}

void UiTranslator::SetLanguage(const std::string& s) {
  const size_t n = objetos.data.size();
  for (size_t i = 0; i < objetosATraduzir.size(); ++i) {
    engine::TextBase* label = objetosATraduzir[i].Get();
    if (i >= n || !label) continue;
    const std::string& text = textFor(objetos.data[i], s);
    label->text = text.empty() ? "error loading translation" : text;
  }
}
