#pragma once
// Images: a picture (or a plain colour when there is none), tinted, possibly partly filled.

#include "engine/platform/Resources.h"
#include "engine/scene/Component.h"

namespace engine {

/// How a partly filled image is cut.
enum class FillMethod { Horizontal, Vertical, Radial360 };
/// Simple: the whole picture stretched over the box; Sliced: corners kept (rounded
/// boxes); Filled: only fillAmount of it, cut by fillMethod from fillOrigin.
enum class DrawType { Simple, Sliced, Filled };

/// Fill origins: Horizontal 0 = left, 1 = right; Vertical 0 = bottom, 1 = top;
/// Radial360 0 = bottom, 1 = right, 2 = top, 3 = left (clockwise sweep).
class Image : public Cloneable<Image> {
 public:
  /// Looked up by index on its object (GetComponent of exactly this type).
  using BuiltInType = Image;
  static constexpr BuiltIn kBuiltIn = BuiltIn::Image;
  BuiltIn Kind() const override { return kBuiltIn; }
  bool NeedsFrames() const override { return false; }

  PictureRef picture;  ///< none: a box of colour
  Color color{1, 1, 1, 1};
  DrawType drawType = DrawType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1;    ///< 0..1, used when drawType is Filled
  float cornerRadius = 0;  ///< logical pixels, for boxes of colour
  bool preserveAspect = false;
  bool flipX = false;
  bool flipY = false;
  bool blocksPointer = true;  ///< presses on it go no further down (panels)
};

}  // namespace engine
