// Panels that sit over every band: the confirmation panel for destructive actions.

#include "game/scenes/Screens.h"

void BuildOverlays(ScreenContext&) {}
