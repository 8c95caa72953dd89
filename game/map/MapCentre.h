#pragma once
// The map's centre button: a click brings the camera back over the base island.

#include "engine/scene/SceneObject.h"

class MapCentre : public engine::Cloneable<MapCentre> {
 public:
  engine::ObjectRef mainCamera;  ///< the map's "Main Camera", found at the start when unset

  /// Puts the camera over "basePermanente" and stops every arrow's pan.
  void Centre();

  void RemapRefs(const engine::CloneMap& map) override { mainCamera.Remap(map); }
  bool ReceivesPointer() const override { return true; }
  void OnStart() override;
  void OnPointerDown(const engine::PointerEvent&) override { pressed_ = true; }
  void OnPointerUp(const engine::PointerEvent& ev) override;

 private:
  bool pressed_ = false;
};
