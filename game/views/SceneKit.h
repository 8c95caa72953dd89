#pragma once
// Small builders for the game's screens, so every panel, label and button looks alike.

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"

namespace kit {

/// The logical screen the game is laid out on, in pixels (portrait).
inline constexpr engine::Rect kScreen{0, 0, 540, 960};

// The game's palette.
inline constexpr engine::Color kBackground{0.09f, 0.10f, 0.13f, 1};
inline constexpr engine::Color kPanel{0.16f, 0.18f, 0.23f, 1};
inline constexpr engine::Color kPanelDark{0.12f, 0.13f, 0.17f, 1};
inline constexpr engine::Color kAccent{0.93f, 0.55f, 0.18f, 1};  // forge orange
inline constexpr engine::Color kText{0.95f, 0.95f, 0.97f, 1};
inline constexpr engine::Color kTextDim{0.68f, 0.71f, 0.78f, 1};
inline constexpr engine::Color kButton{0.28f, 0.33f, 0.44f, 1};

/// A child holding a box of colour at (x, y, w, h) of its parent.
engine::SceneObject& Panel(engine::SceneObject& parent, std::string name, engine::Rect box, engine::Color color,
                           float radius = 12);
/// A child label filling box; the text component is returned.
engine::Text& Label(engine::SceneObject& parent, std::string name, engine::Rect box, std::string text, float size = 24,
                    engine::Color color = kText, engine::HAlign align = engine::HAlign::Center);
/// A button and its caption label.
struct TextButton {
  engine::Button& button;
  engine::Text& caption;
};
/// A child button with a centred caption (the caption's object is named name + "Text").
TextButton CaptionedButton(engine::SceneObject& parent, std::string name, engine::Rect box, std::string caption,
                           engine::Color color = kButton, float size = 26);
/// CaptionedButton, for a button whose caption nobody changes.
engine::Button& ButtonWithText(engine::SceneObject& parent, std::string name, engine::Rect box, std::string caption,
                               engine::Color color = kButton, float size = 26);

}  // namespace kit
