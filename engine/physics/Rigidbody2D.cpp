/*
 * Velocities are read from and written to the Box2D body once it exists; before that, velocity_
 * and angular_ hold them for SyncBodies to start the body with.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <numbers>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"

namespace engine {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180;
}

Vec2 Rigidbody2D::Velocity() const {
  if (body_.p) return {body_.p->GetLinearVelocity().x, body_.p->GetLinearVelocity().y};
  return velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 v) {
  velocity_ = v;
  if (body_.p) body_.p->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::AngularVelocity() const {
  if (body_.p) return body_.p->GetAngularVelocity() / kDegToRad;
  return angular_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  angular_ = degreesPerSecond;
  if (body_.p) body_.p->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

// Calls add up: (1, 0) then (2, 3) leaves (3, 3), which SyncBodies applies and resets.
void Rigidbody2D::AddForce(Vec2 force) { force_ = force_ + force; }

void Rigidbody2D::OnCreate() { PhysicsWorld::Of(GetWorld()).Register(*this); }

void Collider2D::OnCreate() { PhysicsWorld::Of(GetWorld()).Register(*this); }

}  // namespace engine
