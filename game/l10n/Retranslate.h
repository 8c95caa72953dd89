#pragma once
// A text the game composed in one language, put into the other: every piece of it that is a
// text of the message table, the label table or the catalogue's names in the language it was
// written in becomes that entry's text in the new one; numbers and everything else stay.
// The longest piece wins, and a piece that starts or ends with a letter or digit is only
// taken where it is not part of a longer word.

#include <string>

namespace l10n {

/// text, written in language from ("en" or "pt_br"), in language to.
std::string Retranslate(const std::string& text, const std::string& from, const std::string& to);

}  // namespace l10n
