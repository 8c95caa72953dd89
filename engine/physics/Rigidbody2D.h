#pragma once
// Physics bodies and colliders on Box2D. A body moves its object; an object moved by hand
// moves its body at the next step. Colliders join the body on their own object or the
// nearest ancestor's; one without any body gets a static body of its own.

#include <cstdint>

#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;

enum class BodyType { Static, Dynamic, Kinematic };

namespace detail {
// Box2D handles are not copied with a template: a copy makes its own.
template <class T>
struct Native {
  T* p = nullptr;
  Native() = default;
  Native(const Native&) {}
  Native& operator=(const Native&) { return *this; }
};
}  // namespace detail

/// A rigid body. Velocities are world units (and degrees) per second; forces are
/// continuous, applied over the next fixed step and then forgotten.
class Rigidbody2D : public Cloneable<Rigidbody2D> {
 public:
  BodyType type = BodyType::Dynamic;
  float gravityScale = 1;
  bool fixedRotation = false;
  float linearDamping = 0;

  /// The body's velocity (as set, until its first step).
  Vec2 Velocity() const;
  void SetVelocity(Vec2 v);
  /// Degrees per second, counter-clockwise.
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  /// Adds a force (world axes) through the centre of mass, for the next step only.
  void AddForce(Vec2 force);

  void OnCreate() override;

 private:
  friend class PhysicsWorld;
  detail::Native<b2Body> body_;
  Vec2 velocity_;
  float angular_ = 0;
  Vec2 force_;
  Vec2 writtenPos_;  // where the last step left the object, to see moves by hand
  float writtenRot_ = 0;
};

/// What every collider shares. A trigger (sensor) reports entries and pushes nothing.
class Collider2D : public Component {
 public:
  bool isTrigger = false;
  Vec2 offset;  ///< centre relative to the object, in its own units
  float density = 1;
  float friction = 0.2f;
  float restitution = 0;
  /// Collision layers: two colliders meet only when each one's mask holds the other's
  /// category (Box2D's filter). By default everything meets everything.
  uint16_t category = 1;
  uint16_t mask = 0xFFFF;

  void OnCreate() override;

 protected:
  friend class PhysicsWorld;
  detail::Native<b2Fixture> fixture_;
  detail::Native<b2Body> ownBody_;  // a static body when no ancestor has one
  Rigidbody2D* attachedTo_ = nullptr;
  uint64_t shapeKey_ = 0;  // what the fixture was made from, to see changes
};

/// An axis-aligned box of size (world units, scaled with the object), turned with it.
class BoxCollider2D : public Cloneable<BoxCollider2D, Collider2D> {
 public:
  Vec2 size{1, 1};
};

/// A circle of radius (world units, scaled with the object's larger axis).
class CircleCollider2D : public Cloneable<CircleCollider2D, Collider2D> {
 public:
  float radius = 0.5f;
};

}  // namespace engine
