#pragma once
// The device's system language.

#include <string>
#include <string_view>

namespace engine {

enum class SystemLanguage { English, Portuguese, Other };

/// The language of the device: a setting made with SetSystemLanguageOverride wins;
/// otherwise LC_ALL, LC_MESSAGES, LANG, LANGUAGE of the environment, first set one
/// ("pt_BR.UTF-8", "pt" -> Portuguese; "en_US" -> English; unset or "C" -> English).
SystemLanguage GetSystemLanguage();
/// Reads a locale or language code the same way ("pt_br", "pt-BR", "en", "fr").
SystemLanguage LanguageFromCode(std::string_view code);
/// Overrides the device language (the --lang option, the driver's `lang`). "" clears.
void SetSystemLanguageOverride(std::string_view code);

}  // namespace engine
