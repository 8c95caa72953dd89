#pragma once
// A camera arrow of the map: while it is held, the camera pans its way.

#include "engine/scene/SceneObject.h"

class Direcional : public engine::Cloneable<Direcional> {
 public:
  engine::ObjectRef mainCamera;  ///< the object named "Main Camera", found at the start
  bool clicked = false;
  float speed = 4;  ///< scene units per second

  /// The way this arrow pans, from its name: "Direito", "Esquerdo", "Cima", "Baixo".
  engine::Vec2 Direction() const;

  void RemapRefs(const engine::CloneMap& map) override { mainCamera.Remap(map); }
  bool ReceivesPointer() const override { return true; }
  void OnStart() override;
  void OnPointerDown(const engine::PointerEvent&) override;
  void OnPointerUp(const engine::PointerEvent&) override;
  void OnHide() override;
  void OnUpdate() override;

 private:
  void Tint(engine::Color c);
};
