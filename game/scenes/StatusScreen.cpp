// The attribute panel: the fourteen level-up buttons, free points, resets, time played.

#include "game/scenes/Screens.h"

void BuildStatusScreen(ScreenContext& ctx, engine::SceneObject& holder) { ComingSoon(ctx, holder); }
