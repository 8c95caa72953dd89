// The settings screen.

#include "game/scenes/Screens.h"

void BuildSettingsScreen(ScreenContext& ctx, engine::SceneObject& holder) { ComingSoon(ctx, holder); }
