/*
 * Codes are lowercased and matched by prefix; the device's code comes from the override or else
 * from the first environment variable with content.
 */
#include "engine/platform/Language.h"

#include <cctype>
#include <cstdlib>

namespace engine {
namespace {
std::string& overrideCode() {
  static std::string code;
  return code;
}
}  // namespace

SystemLanguage LanguageFromCode(std::string_view code) {
  std::string c;
  for (char ch : code) c += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  if (c.empty() || c == "c" || c == "posix") return SystemLanguage::English;
  // The prefix must end the code or be followed by a non-letter: "pt" matches "pt" and "pt_br",
  // not "ptx".
  auto starts = [&](std::string_view p) {
    return c.rfind(p, 0) == 0 && (c.size() == p.size() || !std::isalpha(static_cast<unsigned char>(c[p.size()])));
  };
  if (starts("pt") || starts("portuguese") || starts("português") || starts("portugues"))
    return SystemLanguage::Portuguese;
  if (starts("en") || starts("english")) return SystemLanguage::English;
  return SystemLanguage::Other;
}

SystemLanguage GetSystemLanguage() {
  if (!overrideCode().empty()) return LanguageFromCode(overrideCode());
  for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
    const char* v = std::getenv(var);
    // An empty variable counts as unset. The first filled one decides, even when the answer is
    // Other.
    if (v && *v) return LanguageFromCode(v);
  }
  return SystemLanguage::English;
}

void SetSystemLanguageOverride(std::string_view code) { overrideCode() = std::string(code); }

}  // namespace engine
