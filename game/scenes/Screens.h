#pragma once
// The builders of the game scene's bands and screens, one file each, so that screens can
// grow side by side. A holder arrives sized to its place; builders fill it.

#include "engine/scene/SceneObject.h"
#include "engine/ui/VerticalList.h"
#include "game/scenes/ScreenContext.h"

class EscreverInventario;
class GoldRateText;
class ManageActionBoxes;

/// What the header band made that other builders hand on.
struct HeaderParts {
  GoldRateText& goldRate;
  engine::SceneObject& settingsButton;
};

// Bands of the frame, top to bottom.
void BuildBannerBand(ScreenContext& ctx, engine::SceneObject& band);         // BannerBand.cpp
HeaderParts BuildHeaderBand(ScreenContext& ctx, engine::SceneObject& band);  // HeaderBand.cpp
void BuildFeedBand(ScreenContext& ctx, engine::SceneObject& band);           // FeedBand.cpp

// Screens, each in its holder under "MainParentPanels".
/// Returns the screen's slot manager.
ManageActionBoxes& BuildMiningScreen(ScreenContext& ctx, engine::SceneObject& holder);  // MiningScreen.cpp
void BuildSmithingScreen(ScreenContext& ctx, engine::SceneObject& holder);              // SmithyScreens.cpp
void BuildForgingScreen(ScreenContext& ctx, engine::SceneObject& holder);               // SmithyScreens.cpp
void BuildRefiningScreen(ScreenContext& ctx, engine::SceneObject& holder);              // SmithyScreens.cpp
void BuildStatusScreen(ScreenContext& ctx, engine::SceneObject& holder);                // StatusScreen.cpp
void BuildEquipmentScreen(ScreenContext& ctx, engine::SceneObject& holder);             // EquipmentScreen.cpp
void BuildInventoryScreen(ScreenContext& ctx, engine::SceneObject& holder);             // BagScreens.cpp
void BuildStatisticsScreen(ScreenContext& ctx, engine::SceneObject& holder);            // BagScreens.cpp
/// The bag's lines as areas that open the sell panel (made here, under "Overlays").
void BuildSellAreas(ScreenContext& ctx, EscreverInventario& view, engine::VerticalList& list,
                    engine::SceneObject& row);                              // SellPanelScreen.cpp
void BuildMapScreen(ScreenContext& ctx, engine::SceneObject& holder);       // MapScreen.cpp
void BuildSettingsScreen(ScreenContext& ctx, engine::SceneObject& holder);  // SettingsScreen.cpp
void BuildSoundSettings(ScreenContext& ctx, engine::SceneObject& holder);   // SettingsSound.cpp

/// Overlays that sit over every band (the "Overlays" layer, after the screens).
void BuildOverlays(ScreenContext& ctx);  // Overlays.cpp
/// Gains rising where they were earned, the level-up popup (FeedbackOverlays.cpp).
void BuildFeedbackOverlays(ScreenContext& ctx);
/// The first-run guide over the Mine tab's ore section (GuideCard.cpp).
void BuildGuideCard(ScreenContext& ctx, engine::SceneObject& holder, ManageActionBoxes& slots);

/// The saved game's panel (copy, paste, backups), over every band, opened from the settings.
void BuildSavePanel(ScreenContext& ctx);  // SaveScreen.cpp

/// The short line an empty holder shows until its screen is built.
void ComingSoon(ScreenContext& ctx, engine::SceneObject& holder);
