#pragma once
// Text labels. There are two kinds, as on the game's screens: plain labels and rich
// labels, whose text may carry <b>..</b> and <color=#RRGGBB[AA]>..</color> tags.

#include <string>

#include "engine/scene/Component.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

/// What both kinds of label share. The text is UTF-8; the box is the object's UiRect.
class TextBase : public Component {
 public:
  /// Looked up by index on its object (GetComponent of exactly this type).
  using BuiltInType = TextBase;
  static constexpr BuiltIn kBuiltIn = BuiltIn::Text;
  BuiltIn Kind() const override { return kBuiltIn; }
  bool NeedsFrames() const override { return false; }

  std::string text;
  Color color{1, 1, 1, 1};
  float fontSize = 24;  ///< logical pixels
  HAlign hAlign = HAlign::Center;
  VAlign vAlign = VAlign::Middle;
  bool wrap = true;
  bool bold = false;
  /// Logical pixels from one line to the next; 0 takes the font's own line spacing. A list
  /// that lays things over its lines sets it, so that line k sits at k * lineHeight.
  float lineHeight = 0;
};

/// A plain label.
class Text : public Cloneable<Text, TextBase> {};

/// A label whose text may carry <b> and <color=...> tags.
class RichText : public Cloneable<RichText, TextBase> {
 public:
  /// The text without its tags (what a reader sees).
  std::string PlainText() const;
};

}  // namespace engine
