#pragma once
// The picture of an equipment kind.

#include <string>

#include "engine/platform/Resources.h"

class ResourcesLoader {
 public:
  /// The picture for tipo ("Adaga", "Espada", "Escudo", "Tool"; any other text is taken as
  /// the resource path itself); null when nothing is there.
  static engine::PictureRef LoadResources(const std::string& tipo);
};
