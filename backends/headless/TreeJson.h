#pragma once
// The scene as JSON, for the driver's `tree` and for tests.

#include "engine/storage/Json.h"

namespace engine {

class SceneObject;
class World;

/// One object and its subtree: {"name", "shown", "tag" (when set), what its UI parts show,
/// "rect" (when shown, from the last layout pass), "children"}. Texts give "text" and
/// "color" [r,g,b,a] (rich texts also "plain", the text without tags); images "color" (or
/// "imageColor" beside a text), "fill" when filled, "picture"; buttons "button": true
/// ("interactable": false when not); toggles "isOn"; lists "scroll"; sprites "position".
json::Value ObjectJson(const SceneObject& object);
/// Every top-level object, the scene's then the kept ones.
json::Value TreeJson(World& world);

}  // namespace engine
