// The time between a stored moment and now.

#include <chrono>
#include <limits>

#include "engine/scene/World.h"
#include "game/rules/DefinicoesGerais.h"

int32_t DefinicoesGerais::TimeOffline(engine::UtcTime when) {
  const engine::UtcTime now = engine::World::Current()->GetClocks().UtcNow();
  const double seconds = std::chrono::duration<double>(now - when).count();
  // Clocks far apart (a broken stored moment) must not overflow the count.
  if (seconds >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (seconds <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(seconds);
}
