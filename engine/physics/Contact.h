#pragma once
// What contact hooks receive. The physics backend (Box2D) fills these after each step.

#include "engine/scene/SceneObject.h"

namespace engine {

/// Two bodies touched: delivered to the components of both objects after the step.
struct Collision {
  ObjectRef other;  ///< the other object
  Vec2 point;       ///< a world point of the contact
  Vec2 normal;      ///< from this object towards the other
};

/// A collider entered a trigger (sensor) collider, or this trigger met another collider:
/// delivered once per entry to both objects after the step.
struct TriggerContact {
  ObjectRef other;
};

}  // namespace engine
