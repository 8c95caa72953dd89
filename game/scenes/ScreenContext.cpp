/*
 * Ties texts to entries of the label table: Bind records a text in the translator's list at the
 * entry's position and writes the English at once, and Button does this for a new button's
 * caption.
 */
#include "game/scenes/ScreenContext.h"

#include <string>

#include "engine/platform/Log.h"
#include "game/rules/GameData.h"

engine::Text& Labels::Bind(engine::Text& text, int index) {
  // Grows the list only as far as needed: index 12 on an empty list gives 13 slots.
  if (translator.objetosATraduzir.size() <= static_cast<size_t>(index))
    translator.objetosATraduzir.resize(static_cast<size_t>(index) + 1);
  auto& slot = translator.objetosATraduzir[static_cast<size_t>(index)];
  // The table re-labels one text per entry: a second text on one entry would stay behind.
  if (slot.Get() && slot.Get() != &text)
    engine::log::Warning("label " + std::to_string(index) + " bound twice: " + text.Object().Name());
  // The later text takes the slot even after the warning.
  slot = &text;
  text.text = GameData::LabelEn(index);
  return text;
}

kit::TextButton Labels::Button(engine::SceneObject& parent, std::string name, engine::Rect box, int index,
                               engine::Color color, float size) {
  const kit::TextButton b = kit::CaptionedButton(parent, std::move(name), box, "", color, size);
  Bind(b.caption, index);
  return b;
}
