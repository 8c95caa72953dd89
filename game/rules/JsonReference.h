#pragma once
// Hands the ore-names data file to the catalogue, which reads it when first used.

#include <string>

#include "engine/scene/Component.h"

class JsonReference : public engine::Cloneable<JsonReference> {
 public:
  /// The registered holder (the first one created wins).
  static engine::Ref<JsonReference> instance;

  std::string oresJson;  // text of the ore-names data file

  const std::string& getOresJsonReference() const { return oresJson; }

  /// Registers this holder; a second one removes its own scene object.
  void OnCreate() override;
};
