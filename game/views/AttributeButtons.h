#pragma once
// The seven attributes as the level-up buttons list them: the scene name (also the name of
// the label showing the base level), the buttons "Add" + name and "Add" + name + "X10",
// and the attribute key (the name with a lower-case first letter, kept in the buttons' tag).

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

namespace attribute_buttons {

inline constexpr std::array<const char*, 7> kSceneNames{
    "OfflineTime", "OfflineEfficiency", "Forca", "Destreza", "Ganancia", "Sorte", "Descoberta"};

inline std::string Key(std::string_view sceneName) {
  std::string key(sceneName);
  if (!key.empty() && key[0] >= 'A' && key[0] <= 'Z') key[0] = static_cast<char>(key[0] - 'A' + 'a');
  return key;
}

/// The fourteen button names: 2i the single button of attribute i, 2i + 1 its ten-step one.
inline std::array<std::string, 14> ButtonNames() {
  std::array<std::string, 14> out;
  for (size_t i = 0; i < kSceneNames.size(); ++i) {
    out[2 * i] = std::string("Add") + kSceneNames[i];
    out[2 * i + 1] = out[2 * i] + "X10";
  }
  return out;
}

/// The whole text of the label as a decimal integer; nothing when it is not one.
std::optional<int32_t> ShownLevel(const engine::TextBase& label);
/// The first plain label of the object's subtree (a button's price label).
engine::Text* LabelIn(engine::SceneObject& o);
/// The nearest object named name: searched in the subtree of from's parent, then of each
/// ancestor's, then the whole scene.
engine::SceneObject* FindNear(engine::SceneObject& from, std::string_view name);

}  // namespace attribute_buttons
