#pragma once
// On objects that remove themselves on request: a button, or the end of an animation.

#include <string>

#include "engine/scene/Component.h"

class Destroy : public engine::Cloneable<Destroy> {
 public:
  /// When set, the object goes when its animator finishes the clip of this name.
  std::string atEndOfClip;

  void Destruir();
  void OnCreate() override;
};
