#pragma once
// A camera arrow of the map: while it is held, the camera pans its way. A tap (let go
// before the pan has covered a cell) still pans one whole cell: the pan goes on at the same
// speed until it has.

#include "engine/scene/SceneObject.h"

class Direcional : public engine::Cloneable<Direcional> {
 public:
  engine::ObjectRef mainCamera;  ///< the object named "Main Camera", found at the start
  bool clicked = false;
  float speed = 4;     ///< scene units per second
  float tapCells = 1;  ///< the least a press pans, in cells (scene units)

  /// The way this arrow pans, from its name: "Direito", "Esquerdo", "Cima", "Baixo".
  engine::Vec2 Direction() const;
  /// Stops any pan of this arrow, held or finishing a tap (the map was re-centred).
  void Stop();

  void RemapRefs(const engine::CloneMap& map) override { mainCamera.Remap(map); }
  bool ReceivesPointer() const override { return true; }
  void OnStart() override;
  void OnPointerDown(const engine::PointerEvent&) override;
  void OnPointerUp(const engine::PointerEvent&) override;
  void OnHide() override;
  void OnUpdate() override;
  double NextUpdateDue() const override { return clicked ? 0 : kNotDue; }

 private:
  void Tint(engine::Color c);
  bool finishing_ = false;    // let go before a whole cell: the pan completes it
  engine::Vec2 pressedAt_{};  // the camera's place when the arrow was pressed
};
