#pragma once
// Markers at the screen's edge for monsters outside the camera's view, each on the side
// where its monster is and at its height, so that no attacker comes unseen.

#include "engine/platform/Resources.h"
#include "engine/ui/Sprite.h"

class MonsterMarkers : public engine::Cloneable<MonsterMarkers> {
 public:
  engine::Ref<engine::Camera> camera;
  engine::PictureRef picture;     ///< drawn pointing right; mirrored for the left edge
  engine::Vec2 size{56, 56};      ///< of a marker, in screen pixels
  float top = 130, bottom = 700;  ///< the band of the screen the markers keep to
  float margin = 0.6f;            ///< world units past the view's edge before a monster counts as out of it

  /// How many markers are shown now.
  int Shown() const { return shown_; }

  void RemapRefs(const engine::CloneMap& map) override { camera.Remap(map); }
  void OnUpdate() override;

 private:
  int shown_ = 0;
};
