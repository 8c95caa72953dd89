#pragma once
// The physics of one world: a Box2D world stepped by the frame loop's fixed step.

#include <memory>
#include <vector>

#include "engine/physics/Contact.h"
#include "engine/scene/Math.h"

class b2World;

namespace engine {

class World;
class Rigidbody2D;
class Collider2D;

/// Made on first use for a world and kept by it (World::Physics). Each fixed step: moves
/// by hand reach the bodies, Box2D steps, bodies move their objects, then the contacts
/// and trigger entries found during the step are delivered (OnCollision on both objects,
/// OnTriggerEnter on both), so hooks may remove objects or make new ones. A removed
/// object's body and colliders leave with it at the end of the frame.
class PhysicsWorld {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// The physics of world, made and plugged into its loop when first asked for.
  static PhysicsWorld& Of(World& world);

  /// World units per second squared; (0, -9.81) unless changed.
  void SetGravity(Vec2 g);
  Vec2 Gravity() const;
  /// Bodies currently in the Box2D world.
  int BodyCount() const;

  /// One fixed step of dt seconds, then the delivery of its events.
  void Step(double dt);
  /// An object leaves the world: its bodies and colliders go.
  void Removed(SceneObject& object);

  void Register(Rigidbody2D& body);
  void Register(Collider2D& collider);

 private:
  struct Event {
    ObjectRef a, b;
    bool trigger = false;
    Vec2 point, normal;  // normal from a towards b
  };
  class Listener;
  void SyncBodies();
  void SyncColliders();
  void WriteBack();
  void Deliver();
  void DropFixture(Collider2D& c);
  void DropBody(Rigidbody2D& rb);

  World& world_;
  std::unique_ptr<b2World> b2_;
  std::unique_ptr<Listener> listener_;
  std::vector<std::weak_ptr<Component>> bodies_;
  std::vector<std::weak_ptr<Component>> colliders_;
  std::vector<Event> events_;
};

}  // namespace engine
