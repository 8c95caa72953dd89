/*
 * Builds the deposits' feed texts from two tables, numbered messages and interface labels, and
 * hands finished messages to the feed. OfflineLine only returns its text; posting it is left to
 * the caller.
 */
#include "game/mining/MiningFeed.h"

#include "game/l10n/LabelIndex.h"
#include "game/l10n/MessagesTranslator.h"
#include "game/l10n/UiTranslator.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/views/ControlInfField.h"

namespace mining_feed {
namespace {

// A missing table gives empty text, so the rest of a line is still built.
std::string message(int32_t n) {
  const MessagesTranslator* m = MessagesTranslator::instance.Get();
  return m ? m->GetMessage(n) : std::string();
}

std::string label(int32_t n) {
  const UiTranslator* t = UiTranslator::translator.Get();
  return t ? t->GetMessage(n) : std::string();
}

// Amounts must be zero or more: the cast would turn -1 into the largest 64-bit number.
std::string number(int64_t v) { return DefinicoesGerais::FromatNumberToString(static_cast<uint64_t>(v)); }

}  // namespace

void PostMessage(int32_t n, const std::string& tail) { ControlInfField::Post(message(n) + tail); }

std::string OfflineLine(const std::string& nome, int64_t ore, int64_t gold, int64_t exp) {
  // Message 8 opens the line and message 9 is "  Gold: ", as in the crafting summary.
  return message(8) + nome + "  " + label(LabelIndex::DepositOre) + ": " + number(ore) + message(9) + number(gold) +
         "  Exp: " + number(exp);
}

}  // namespace mining_feed
