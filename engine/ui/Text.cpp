/*
 * Strips known tags in one pass and copies the rest byte by byte.
 */
#include "engine/ui/Text.h"

namespace engine {

std::string RichText::PlainText() const {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {
      const size_t close = text.find('>', i);
      std::string_view tag =
          close == std::string::npos ? std::string_view{} : std::string_view(text).substr(i + 1, close - i - 1);
      // An unclosed '<' leaves the tag empty, so it stays as text, like unknown tags.
      if (tag == "b" || tag == "/b" || tag == "/color" || tag.rfind("color=", 0) == 0) {
        i = close;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

}  // namespace engine
