// The mining screen: deposit slots, research, slot purchase, the ore list.

#include "game/scenes/Screens.h"

void BuildMiningScreen(ScreenContext& ctx, engine::SceneObject& holder) { ComingSoon(ctx, holder); }
