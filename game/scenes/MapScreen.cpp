// The island map screen.

#include "game/scenes/Screens.h"

void BuildMapScreen(ScreenContext& ctx, engine::SceneObject& holder) { ComingSoon(ctx, holder); }
