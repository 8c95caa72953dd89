// The smithy's three screens: smelting, forging and refining.

#include "game/scenes/Screens.h"

void BuildSmithingScreen(ScreenContext& ctx, engine::SceneObject& holder) { ComingSoon(ctx, holder); }

void BuildForgingScreen(ScreenContext& ctx, engine::SceneObject& holder) { ComingSoon(ctx, holder); }

void BuildRefiningScreen(ScreenContext& ctx, engine::SceneObject& holder) { ComingSoon(ctx, holder); }
