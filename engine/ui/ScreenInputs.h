#pragma once
// A fingerprint of everything the UI's layout and look are made from, read without laying
// anything out: a frame whose fingerprint matches the last drawn one would lay out and
// draw exactly the same, so a backend may skip both.

#include <cstdint>

namespace engine {

class World;

/// What ScreenInputsOf read.
struct ScreenInputs {
  uint64_t hash = 0;  ///< over the boxes, lists, images and labels of the placed objects
  /// A shown world window: what it shows (the world) is not in the hash.
  bool showsWorld = false;
};

/// Reads the objects the last layout pass placed (ForEachPlaced), in tree order: each
/// object's identity, own rotation and the settings of its box, list, image and label
/// (texts in full); of a list row culled far out of view, only its identity and box. Equal results mean an equal layout
/// and an equal UI picture, as long as the screen size is the same and no world window is shown.
ScreenInputs ScreenInputsOf(World& world);

}  // namespace engine
