#pragma once
// The item icon shared by the refining rows, the pickaxe list and the equipped slot: eight
// elements in this order, six picture layers then two texts, held by the icon's Parts.
//   0  outer glow (shows above grade 100)      1  inner glow (grade / 100)
//   2  the body, tinted with the item's colour  3  shading, a partly filled layer
//   4  highlight, a partly filled layer         5  sheen
//   6  "+N" (empty at grade 0)                  7  the item's name
// The glow layers are a little larger than the body, so that they show round it.

#include <cstdint>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace ItemIcon {

/// The icon's elements, held on the icon (copies of a template hold their own).
class Parts : public engine::Cloneable<Parts> {
 public:
  static constexpr size_t kLayers = 6;
  engine::Ref<engine::Image> layers[kLayers];  ///< glow outer, glow inner, body, shade, highlight, sheen
  engine::Ref<engine::TextBase> plus;
  engine::Ref<engine::TextBase> name;

  bool NeedsFrames() const override { return false; }
  void RemapRefs(const engine::CloneMap& map) override;
};

struct Layout {
  engine::Rect picture;  ///< the body's box in the icon
  engine::Rect plus;     ///< the "+N" caption
  engine::Rect name;     ///< the name
  float plusSize = 18;
  float nameSize = 18;
  engine::HAlign nameAlign = engine::HAlign::Left;
};

/// Adds the eight elements to icon (an empty object, or a row that wants them first), in
/// the template's look: fill modes, glow boxes, shading colours, and the Parts that hold them.
void AddElements(engine::SceneObject& icon, const Layout& layout);

/// Shows equipment code at grade melhoria on an icon made by AddElements: the kind's
/// picture on the six layers, the glow, the colour, the turns and fills of the kind, the
/// name and the "+N" caption.
void Show(engine::SceneObject& icon, const std::string& code, int32_t melhoria);

/// A layer turned by x, y and z degrees, as the flat screen draws it: half turns about x
/// and y mirror the picture, z turns it in the screen's plane.
void Turn(engine::SceneObject& layer, float x, float y, float z);
/// No turn at all.
void ClearTurn(engine::SceneObject& layer);

}  // namespace ItemIcon
