/*
 * Helpers shared by the level-up button views: reading a level from a label, and finding labels
 * and objects by their place in the scene tree.
 */
#include "game/views/AttributeButtons.h"

#include <charconv>

#include "engine/scene/World.h"

namespace attribute_buttons {

std::optional<int32_t> ShownLevel(const engine::TextBase& label) {
  const std::string& t = label.text;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
  // The end check rejects trailing characters: "12a" parses as 12 but stops early, so nothing is
  // returned. Values outside 32 bits fail as well.
  if (error != std::errc() || end != t.data() + t.size() || t.empty()) return std::nullopt;
  return value;
}

engine::Text* LabelIn(engine::SceneObject& o) { return o.GetComponentInTree<engine::Text>(); }

engine::SceneObject* FindNear(engine::SceneObject& from, std::string_view name) {
  // Climbing one parent at a time makes a nearby match win over a namesake farther away.
  for (engine::SceneObject* up = from.Parent(); up; up = up->Parent())
    if (engine::SceneObject* found = up->FindInTree(name)) return found;
  engine::World* world = from.GetWorld();
  return world ? world->Find(name) : nullptr;
}

}  // namespace attribute_buttons
