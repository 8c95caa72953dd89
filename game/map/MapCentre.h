#pragma once
// The map's centre button: a click brings the camera back over the base island.

#include <vector>

#include "engine/scene/SceneObject.h"

class CreateMap;
class Direcional;

class MapCentre : public engine::Cloneable<MapCentre> {
 public:
  engine::ObjectRef mainCamera;                 ///< the map's "Main Camera"
  engine::Ref<CreateMap> map;                   ///< whose base island the camera goes back over
  std::vector<engine::Ref<Direcional>> arrows;  ///< the pan arrows, stopped by a centring

  /// Puts the camera over the base island ("basePermanente") and stops every arrow's pan.
  void Centre();

  void RemapRefs(const engine::CloneMap& map) override;
  bool ReceivesPointer() const override { return true; }
  void OnPointerDown(const engine::PointerEvent&) override { pressed_ = true; }
  void OnPointerUp(const engine::PointerEvent& ev) override;

 private:
  bool pressed_ = false;
};
