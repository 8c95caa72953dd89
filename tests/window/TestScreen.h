#pragma once
// A screen with one of each thing the window draws, at known places, for the window
// tests and for looking at.

#include <filesystem>
#include <string>

#include "engine/scene/World.h"

namespace forjaria_test {

/// Where the window tests leave their pictures (kept for a person to look at).
std::filesystem::path OutputDir();

/// A 64 x 32 PNG, left half red, right half blue, written once into OutputDir().
std::filesystem::path TwoColourPicture();

/// Registers scene "WindowTest" and loads it. Known places (logical pixels):
///  - background (camera) colour kBackground; sprites: a round one centred at (480, 300);
///  - "Bar": red, half filled from the left, box (40, 200, 200, 40);
///  - "Dial": green, a quarter filled clockwise from the top, box (300, 160, 120, 120);
///  - "Rounded": yellow box (40, 300, 200, 80), corners of radius 24;
///  - "Picture": TwoColourPicture() mirrored, box (300, 320, 128, 64) (blue on the left);
///  - "Turned": white bar (60, 460, 160, 20) turned a quarter (upright, centred at (140, 470));
///  - "Canvas/Button": the button, box (120, 560, 300, 90); each click sets "CountLabel" to
///    "Cliques: N";
///  - "List": a scrolling list, box (40, 790, 460, 150), rows 60 high named "Row0".."Row7".
void LoadTestScreen(engine::World& world);

inline constexpr float kBackground[3] = {0.08f, 0.10f, 0.16f};

}  // namespace forjaria_test
