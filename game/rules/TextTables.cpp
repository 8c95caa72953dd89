/*
 * Forwards lookups to two registered function pointers, shared by the whole process and null until
 * set.
 */
#include "game/rules/TextTables.h"

namespace {
std::string (*messageSource)(int32_t) = nullptr;
const std::string& (*languageSource)() = nullptr;
}  // namespace

namespace texts {

std::string Message(int32_t index) { return messageSource ? messageSource(index) : std::string(); }

void SetMessageSource(std::string (*source)(int32_t index)) { messageSource = source; }

const std::string& Language() {
  // Static because a reference to it is returned and must outlive the call.
  static const std::string none;
  return languageSource ? languageSource() : none;
}

void SetLanguageSource(const std::string& (*source)()) { languageSource = source; }

}  // namespace texts
