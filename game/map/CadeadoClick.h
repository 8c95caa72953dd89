#pragma once
// A lock of the map: a press on it asks the map to open it.

#include "engine/scene/Component.h"

class CadeadoClick : public engine::Cloneable<CadeadoClick> {
 public:
  bool ReceivesPointer() const override { return true; }
  void OnPointerDown(const engine::PointerEvent&) override;
};
