#pragma once
// The look of a smithy row: the item's picture first, its name, its level and whether the
// materials for one unit are there now. A row whose materials are short looks it.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "game/views/Materiais.h"

namespace linha {

inline constexpr float kHeight = 60;

/// Makes img a row's background: the panel with a lighter socket behind the picture.
void Background(engine::Image& img);

/// A row template named name, carrying a button: child 0 "Icon" (an image), then the texts
/// "Name" (the row's first text), "Level" and "Materials".
std::shared_ptr<engine::SceneObject> Template(const std::string& name);

/// Adds the mark a row shows while its action runs (last among the row's children).
void AddRunningMark(engine::SceneObject& row);
/// Shows or hides that mark.
void SetRunning(engine::SceneObject& row, bool running);

/// The row's level caption: the table's word for level and the number.
void SetLevel(engine::SceneObject& row, int32_t level);
/// Shows the materials line and looks ready or short.
void SetMaterials(engine::SceneObject& row, const std::vector<materiais::Material>& list);
/// The same for a line of one's own (refining: the pieces held against the two needed).
void SetStatus(engine::SceneObject& row, const std::string& text, bool ready);

}  // namespace linha
