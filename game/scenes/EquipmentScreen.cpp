// The equipment screen: the equipped tool slot and the selection list of pickaxes.

#include "game/scenes/Screens.h"

void BuildEquipmentScreen(ScreenContext& ctx, engine::SceneObject& holder) { ComingSoon(ctx, holder); }
