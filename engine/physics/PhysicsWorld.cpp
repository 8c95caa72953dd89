/*
 * Components are mirrored into Box2D objects before a step, and the results are mirrored back
 * after it. Registering only adds a weak pointer to a list; SyncBodies and SyncColliders later
 * make the body or fixture and keep its raw handle in the component. Contacts are queued in
 * events_ while Box2D runs and reach the hooks once WriteBack is done. Box2D owns what the handles
 * point to, so destroying a body or fixture must go with nulling the handles to it.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180;
constexpr int32 kVelocityIterations = 8;
constexpr int32 kPositionIterations = 3;

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 fromB2(b2Vec2 v) { return {v.x, v.y}; }

b2BodyType toB2(BodyType t) {
  switch (t) {
    case BodyType::Static:
      return b2_staticBody;
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

Vec2 rotate(Vec2 v, float degrees) {
  if (degrees == 0) return v;
  const float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

// The cast is unchecked, so T must be the type registered in that list. The lock ends on return:
// the pointer holds only while something else owns the component.
template <class T>
T* alive(const std::weak_ptr<Component>& w) {
  auto s = w.lock();
  if (!s || !s->IsAlive()) return nullptr;
  return static_cast<T*>(s.get());
}

// Objects ride on the fixtures' user data as their SceneObject; the listener turns
// them into refs at once, so that nothing dangles by the time events are delivered.
SceneObject* objectOf(b2Fixture* f) { return reinterpret_cast<SceneObject*>(f->GetUserData().pointer); }

// Hashes the bits, not the value: 0.0 and -0.0 give different keys, and the order of the calls
// counts.
uint64_t mix(uint64_t h, float v) {
  uint32_t bits = 0;
  static_assert(sizeof bits == sizeof v);
  std::memcpy(&bits, &v, sizeof bits);
  return (h ^ bits) * 1099511628211ull;
}

}  // namespace

// Box2D calls this from inside its step, when bodies and fixtures may not be made or destroyed, so
// contacts are only queued. BeginContact comes when a touch starts, not on each step it lasts.
class PhysicsWorld::Listener : public b2ContactListener {
 public:
  explicit Listener(std::vector<Event>& events) : events_(events) {}
  void BeginContact(b2Contact* contact) override {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Event e;
    e.a = objectOf(fa);
    e.b = objectOf(fb);
    // One sensor of the two is enough. Sensor contacts have no manifold, so point and normal keep
    // their defaults.
    e.trigger = fa->IsSensor() || fb->IsSensor();
    if (!e.trigger) {
      b2WorldManifold m;
      contact->GetWorldManifold(&m);
      e.normal = fromB2(m.normal);
      e.point = contact->GetManifold()->pointCount > 0 ? fromB2(m.points[0]) : Vec2{};
    }
    events_.push_back(std::move(e));
  }

 private:
  std::vector<Event>& events_;
};

// The listener only binds its reference here: events_ is declared later and is not constructed
// yet.
PhysicsWorld::PhysicsWorld(World& world)
    : world_(world), b2_(std::make_unique<b2World>(b2Vec2(0, -9.81f))), listener_(std::make_unique<Listener>(events_)) {
  b2_->SetContactListener(listener_.get());
}

PhysicsWorld::~PhysicsWorld() {
  // listener_ is declared after b2_ and so destroyed before it; the Box2D world must not keep its
  // pointer.
  b2_->SetContactListener(nullptr);
  // The components may outlive this world's Box2D objects: forget the handles.
  for (auto& w : bodies_)
    if (auto s = w.lock()) static_cast<Rigidbody2D*>(s.get())->body_.p = nullptr;
  for (auto& w : colliders_)
    if (auto s = w.lock()) {
      auto* c = static_cast<Collider2D*>(s.get());
      c->fixture_.p = nullptr;
      c->ownBody_.p = nullptr;
      c->attachedTo_ = nullptr;
    }
}

PhysicsWorld& PhysicsWorld::Of(World& world) {
  PhysicsHooks& hooks = world.Physics();
  if (!hooks.state) {
    auto physics = std::make_shared<PhysicsWorld>(world);
    PhysicsWorld* raw = physics.get();
    hooks.state = physics;
    // The raw pointer is good for as long as hooks.state holds the physics.
    hooks.step = [raw](double dt) { raw->Step(dt); };
    hooks.removed = [raw](SceneObject& o) { raw->Removed(o); };
  }
  return *static_cast<PhysicsWorld*>(hooks.state.get());
}

void PhysicsWorld::SetGravity(Vec2 g) { b2_->SetGravity(toB2(g)); }
Vec2 PhysicsWorld::Gravity() const { return fromB2(b2_->GetGravity()); }
int PhysicsWorld::BodyCount() const { return b2_->GetBodyCount(); }

void PhysicsWorld::Register(Rigidbody2D& body) { bodies_.push_back(body.weak_from_this()); }
void PhysicsWorld::Register(Collider2D& collider) { colliders_.push_back(collider.weak_from_this()); }

// Bodies are synced before colliders, which attach only to bodies already made. WriteBack precedes
// Deliver so that hooks read the positions and velocities of this step.
void PhysicsWorld::Step(double dt) {
  SyncBodies();
  SyncColliders();
  events_.clear();
  b2_->Step(static_cast<float>(dt), kVelocityIterations, kPositionIterations);
  WriteBack();
  Deliver();
}

void PhysicsWorld::SyncBodies() {
  std::erase_if(bodies_, [](auto& w) { return alive<Rigidbody2D>(w) == nullptr; });
  for (auto& w : bodies_) {
    auto* rb = alive<Rigidbody2D>(w);
    SceneObject& o = rb->Object();
    const bool active = o.ActiveInHierarchy();
    b2Body* b = rb->body_.p;
    if (!b) {
      // An inactive object gets no body yet, and its pending force_ waits with it. Once made, a
      // body is disabled rather than destroyed when its object turns inactive.
      if (!active) continue;
      b2BodyDef def;
      def.type = toB2(rb->type);
      def.position = toB2(o.Position());
      def.angle = o.Rotation() * kDegToRad;
      def.linearVelocity = toB2(rb->velocity_);
      def.angularVelocity = rb->angular_ * kDegToRad;
      def.gravityScale = rb->gravityScale;
      def.fixedRotation = rb->fixedRotation;
      def.linearDamping = rb->linearDamping;
      def.userData.pointer = reinterpret_cast<uintptr_t>(&o);
      b = rb->body_.p = b2_->CreateBody(&def);
    } else {
      b->SetEnabled(active);
      if (b->GetType() != toB2(rb->type)) b->SetType(toB2(rb->type));
      b->SetGravityScale(rb->gravityScale);
      b->SetFixedRotation(rb->fixedRotation);
      // Moved by hand since the last step: the body goes where the object is.
      if (o.Position() != rb->writtenPos_ || o.Rotation() != rb->writtenRot_)
        b->SetTransform(toB2(o.Position()), o.Rotation() * kDegToRad);
    }
    // WriteBack skips static and disabled bodies; without this record they would count as moved by
    // hand at every later step.
    rb->writtenPos_ = o.Position();
    rb->writtenRot_ = o.Rotation();
    if (rb->force_ != Vec2{}) {
      // True wakes a sleeping body. Box2D clears its forces after the step, so this one acts once.
      b->ApplyForceToCenter(toB2(rb->force_), true);
      rb->force_ = {};
    }
  }
}

void PhysicsWorld::SyncColliders() {
  std::erase_if(colliders_, [](auto& w) { return alive<Collider2D>(w) == nullptr; });
  for (auto& w : colliders_) {
    auto* c = alive<Collider2D>(w);
    SceneObject& o = c->Object();
    // A hidden object's colliders sit out, as its picture does.
    const bool wanted = c->enabled && o.ShownInHierarchy();
    // The search starts at the collider's own object and passes over a Rigidbody2D that has no
    // body yet.
    Rigidbody2D* rb = nullptr;
    for (SceneObject* a = &o; a && !rb; a = a->Parent())
      if (auto* r = a->GetComponent<Rigidbody2D>(); r && r->body_.p) rb = r;
    b2Body* body = rb ? rb->body_.p : nullptr;
    if (!body && wanted) {
      // Once made, this body is kept while the collider is hidden or joined to another body;
      // Removed destroys it.
      if (!c->ownBody_.p) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&o);
        c->ownBody_.p = b2_->CreateBody(&def);
      }
      c->ownBody_.p->SetTransform(toB2(o.Position()), o.Rotation() * kDegToRad);
      body = c->ownBody_.p;
    }
    // Where the collider sits in the body's frame, and its size, decide its shape.
    const SceneObject& bodyObject = rb ? rb->Object() : o;
    // Example: an object at (10, 2) turned 90 degrees, scale (2, 2), offset (1, 0), gives centre
    // (0, 2). For a body at (10, 0) also turned 90, the difference (0, 4) turned back is local (4,
    // 0), with angle 0.
    const Vec2 scale = o.LossyScale();
    const Vec2 centre = rotate({c->offset.x * scale.x, c->offset.y * scale.y}, o.Rotation());
    const Vec2 local = rotate(o.Position() + centre - bodyObject.Position(), -bodyObject.Rotation());
    const float angle = (o.Rotation() - bodyObject.Rotation()) * kDegToRad;
    uint64_t key = 1469598103934665603ull;
    for (float v : {local.x, local.y, angle, std::fabs(scale.x), std::fabs(scale.y)}) key = mix(key, v);
    key = mix(key, c->isTrigger ? 1.0f : 0.0f);
    // A float holds every 16-bit integer exactly, so different categories or masks stay different
    // here.
    key = mix(mix(key, static_cast<float>(c->category)), static_cast<float>(c->mask));
    if (const auto* box = dynamic_cast<const BoxCollider2D*>(c)) {
      key = mix(mix(key, box->size.x), box->size.y);
    } else if (const auto* circle = dynamic_cast<const CircleCollider2D*>(c)) {
      key = mix(key, circle->radius);
    }
    b2Fixture* f = c->fixture_.p;
    // Comparing the fixture's body is valid because DropBody nulls the handles of fixtures that
    // went with it. A rebuilt fixture starts its contacts afresh, so a touch that was going on can
    // be reported again.
    if (f && (!wanted || f->GetBody() != body || c->shapeKey_ != key)) {
      DropFixture(*c);
      f = nullptr;
    }
    if (!wanted || f || !body) continue;
    b2FixtureDef def;
    def.isSensor = c->isTrigger;
    def.density = c->density;
    def.friction = c->friction;
    def.restitution = c->restitution;
    def.filter.categoryBits = c->category;
    def.filter.maskBits = c->mask;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&o);
    b2PolygonShape poly;
    b2CircleShape circle;
    if (const auto* box = dynamic_cast<const BoxCollider2D*>(c)) {
      // SetAsBox takes half extents: size 3 at scale -2 gives 3. The floor keeps a box of size 0
      // from becoming a degenerate polygon.
      const float hx = std::max(0.005f, std::fabs(box->size.x * scale.x) / 2);
      const float hy = std::max(0.005f, std::fabs(box->size.y * scale.y) / 2);
      poly.SetAsBox(hx, hy, toB2(local), angle);
      def.shape = &poly;
    } else if (const auto* cc = dynamic_cast<const CircleCollider2D*>(c)) {
      // Radius 0.5 at scale (2, 3) gives 1.5.
      circle.m_radius = std::max(0.005f, cc->radius * std::max(std::fabs(scale.x), std::fabs(scale.y)));
      circle.m_p = toB2(local);
      def.shape = &circle;
    } else {
      continue;
    }
    c->fixture_.p = body->CreateFixture(&def);
    c->attachedTo_ = rb;
    c->shapeKey_ = key;
  }
}

void PhysicsWorld::WriteBack() {
  for (auto& w : bodies_) {
    auto* rb = alive<Rigidbody2D>(w);
    if (!rb || !rb->body_.p) continue;
    b2Body* b = rb->body_.p;
    // Copied for static and disabled bodies too; Rigidbody2D answers with these values once its
    // body is gone.
    rb->velocity_ = fromB2(b->GetLinearVelocity());
    rb->angular_ = b->GetAngularVelocity() / kDegToRad;
    if (b->GetType() == b2_staticBody || !b->IsEnabled()) continue;
    SceneObject& o = rb->Object();
    o.SetPosition(fromB2(b->GetPosition()));
    const float parentRot = o.Parent() ? o.Parent()->Rotation() : 0;
    // Box2D's angle is in world terms: 90 degrees under a parent turned 30 is stored as 60.
    o.localRotation = b->GetAngle() / kDegToRad - parentRot;
    // Read back from the object, not the body, so that rounding through the parent's transform
    // does not look like a move by hand.
    rb->writtenPos_ = o.Position();
    rb->writtenRot_ = o.Rotation();
  }
}

void PhysicsWorld::Deliver() {
  // Hooks may remove objects (deferred to the end of the frame) or add bodies (made at
  // the next step): Box2D is not touched until then.
  std::vector<Event> events = std::move(events_);
  // A moved-from vector has no specified content, so it is emptied explicitly.
  events_.clear();
  const auto send = [](SceneObject& to, SceneObject& other, const Event& e, bool first) {
    auto comps = to.Components();
    for (auto& c : comps) {
      // Checked just before each call, as an earlier hook may have removed or disabled this
      // component.
      if (!c->IsAlive() || !c->IsStarted() || !c->enabled) continue;
      if (e.trigger)
        c->OnTriggerEnter(TriggerContact{other});
      else
        c->OnCollision(Collision{other, e.point, first ? e.normal : e.normal * -1.0f});
    }
  };
  for (const Event& e : events) {
    SceneObject* a = e.a.Get();
    SceneObject* b = e.b.Get();
    if (!a || !b) continue;
    send(*a, *b, e, true);
    // Both refs are resolved again because the hooks just run on a may have affected either
    // object.
    if ((a = e.a.Get()) && (b = e.b.Get())) send(*b, *a, e, false);
  }
}

// Needs the fixture's body to exist still, so it must come before that body is destroyed. Without
// a fixture it only clears attachedTo_.
void PhysicsWorld::DropFixture(Collider2D& c) {
  if (c.fixture_.p) c.fixture_.p->GetBody()->DestroyFixture(c.fixture_.p);
  c.fixture_.p = nullptr;
  c.attachedTo_ = nullptr;
}

// Colliders that lose their fixture here are attached again by the next SyncColliders, to another
// ancestor's body or one of their own.
void PhysicsWorld::DropBody(Rigidbody2D& rb) {
  if (!rb.body_.p) return;
  // Fixtures of child colliders go with the body.
  for (auto& w : colliders_)
    if (auto s = w.lock()) {
      auto* c = static_cast<Collider2D*>(s.get());
      if (c->fixture_.p && c->fixture_.p->GetBody() == rb.body_.p) {
        c->fixture_.p = nullptr;
        c->attachedTo_ = nullptr;
      }
    }
  b2_->DestroyBody(rb.body_.p);
  rb.body_.p = nullptr;
}

void PhysicsWorld::Removed(SceneObject& object) {
  for (auto& comp : object.Components()) {
    if (auto* rb = dynamic_cast<Rigidbody2D*>(comp.get())) DropBody(*rb);
    if (auto* c = dynamic_cast<Collider2D*>(comp.get())) {
      // Does nothing to Box2D if DropBody already took the fixture; otherwise it must precede the
      // destruction of ownBody_, which may hold it.
      DropFixture(*c);
      if (c->ownBody_.p) b2_->DestroyBody(c->ownBody_.p);
      c->ownBody_.p = nullptr;
    }
  }
}

}  // namespace engine
