// The bag's screens: the inventory columns with their filters, and the lifetime totals.

#include "game/scenes/Screens.h"

void BuildInventoryScreen(ScreenContext& ctx, engine::SceneObject& holder) { ComingSoon(ctx, holder); }

void BuildStatisticsScreen(ScreenContext& ctx, engine::SceneObject& holder) { ComingSoon(ctx, holder); }
