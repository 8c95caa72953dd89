#pragma once
// Shows the player's maximum number of islands on the map, once, when it starts.

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

class StatsManager : public engine::Cloneable<StatsManager> {
 public:
  engine::Ref<engine::TextBase> qtdIlhasMax;  ///< the label named "QtdIlhasMax"

  void RemapRefs(const engine::CloneMap& map) override { qtdIlhasMax.Remap(map); }
  void OnStart() override;
};
