#include "game/l10n/MessagesTranslator.h"

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "game/rules/FirstWins.h"
#include "game/rules/GameData.h"
#include "game/state/PlayerStats.h"

engine::Ref<MessagesTranslator> MessagesTranslator::instance;

namespace {
std::string registeredMessage(int32_t index) {
  const MessagesTranslator* m = MessagesTranslator::instance.Get();
  return m ? m->GetMessage(index) : std::string();
}
}  // namespace

void MessagesTranslator::OnCreate() {
  if (!RegisterFirst(instance, *this)) return;
  texts::SetMessageSource(registeredMessage);
  if (!mensagens.data.empty()) return;  // handed in parsed
  try {
    // Any number of entries will do here; the shipped file's count is checked at start.
    mensagens = GameData::ParseMessages("message table", messegesJsonAsset, 0);
  } catch (const DataFileError& e) {
    // The start checks the shipped file; a table handed in by other means reads as empty.
    engine::log::Error(e.what());
    mensagens = {};
  }
}

std::string MessagesTranslator::GetMessage(int32_t x) const {
  if (x < 0 || static_cast<size_t>(x) >= mensagens.data.size()) {
    engine::log::Warning("no message " + std::to_string(x) + " in the message table");
    return "";
  }
  const MensagensData& m = mensagens.data[static_cast<size_t>(x)];
  // Read at every call: a language switch needs no reload.
  const PlayerStats* stats = PlayerStats::stats.Get();
  return stats && stats->language == "pt_br" ? m.pt_br : m.en;
}
