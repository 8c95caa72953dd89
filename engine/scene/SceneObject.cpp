/*
 * Keeps the scene tree: an object owns its children and components by shared pointer and points
 * back at its parent and world with raw ones. A subtree or component new to a world is reported to
 * it by EnterWorld or Attach. Edits to a live tree also keep the world's update list current and
 * maintain listens_, the number of listeners in an object's whole subtree, which lets Broadcast
 * skip silent branches. World positions and visibility are not stored but worked out by walking up
 * the parents.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/platform/Log.h"
#include "engine/scene/World.h"

namespace engine {

// Held by a shared_ptr from birth, because SetParent and DetachFromParent call shared_from_this.
std::shared_ptr<SceneObject> SceneObject::Create(std::string name) {
  return std::shared_ptr<SceneObject>(new SceneObject(std::move(name)));
}

SceneObject::~SceneObject() {
  for (auto& c : children_) c->parent_ = nullptr;
}

bool SceneObject::ShownInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->shown_ || !o->active_) return false;
  return true;
}

bool SceneObject::ActiveInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (!o->active_) return false;
  return true;
}

void SceneObject::SetShown(bool shown) {
  if (shown_ == shown) return;
  // Taken before the flag flips, so that hooks run only when the effective state changes. Under a
  // hidden parent it is false before and after, and no OnShow or OnHide follows.
  const bool was = ShownInHierarchy();
  shown_ = shown;
  if (parent_) parent_->ChildrenChanged();
  if (world_ && was != ShownInHierarchy()) NotifyShown(!was);
}

void SceneObject::SetActive(bool active) {
  if (active_ == active) return;
  const bool was = ShownInHierarchy();
  active_ = active;
  if (parent_) parent_->ChildrenChanged();
  // SetShown has no such step: hidden objects keep their frame hooks, inactive ones do not.
  TreeChanged();
  if (world_ && was != ShownInHierarchy()) NotifyShown(!was);
}

void SceneObject::NotifyShown(bool shown) {
  // Children hidden by their own flags did not change; their subtrees are skipped.
  auto comps = components_;  // a hook may add components
  for (auto& c : comps) {
    if (!c->rt_.created || c->rt_.destroying || c->rt_.destroyed) continue;
    if (shown)
      c->OnShow();
    else
      c->OnHide();
  }
  auto children = children_;
  for (auto& ch : children)
    if (ch->shown_ && ch->active_ && !ch->destroyed_) ch->NotifyShown(shown);
}

SceneObject* SceneObject::Child(size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

SceneObject& SceneObject::CreateChild(std::string name) { return AddChild(Create(std::move(name))); }

SceneObject& SceneObject::AddChild(std::shared_ptr<SceneObject> child) {
  SceneObject& c = *child;
  if (c.parent_) child = c.DetachFromParent();
  if (c.world_ && !world_) {
    // Taking an object out of the world into a template is not supported: keep it in.
    log::Error("AddChild: '" + c.name_ + "' cannot leave the world for '" + name_ + "'");
    return c;
  }
  const bool moved = c.world_ != nullptr;
  c.parent_ = this;
  children_.push_back(std::move(child));
  // Must come before EnterWorld: parent_ is already set, so a listener registered by an OnCreate
  // hook climbs to this object by itself, and adding c.listens_ afterwards would count it twice.
  CountListeners(c.listens_);
  ChildrenChanged();
  if (world_ && !c.world_) c.EnterWorld(world_);
  // A new subtree of boxes and labels changes nothing the frame loop visits (a floating
  // label made each second must not cost a rebuild of the update list).
  if (moved || c.HasFrameWork()) TreeChanged();
  return c;
}

void SceneObject::SetParent(SceneObject& parent) {
  if (&parent == parent_) return;
  for (const SceneObject* p = &parent; p; p = p->parent_)
    if (p == this) return;  // would make a loop
  parent.AddChild(shared_from_this());
}

// Returns the strong reference taken out of the parent's list, so the object outlives its removal
// while the caller holds it. world_ stays set, which is how AddChild tells a move from a first
// entry.
std::shared_ptr<SceneObject> SceneObject::DetachFromParent() {
  std::shared_ptr<SceneObject> self;
  if (!parent_) return shared_from_this();
  auto& sib = parent_->children_;
  auto it = std::find_if(sib.begin(), sib.end(), [&](auto& p) { return p.get() == this; });
  if (it != sib.end()) {
    self = std::move(*it);
    sib.erase(it);
  }
  parent_->ChildrenChanged();
  TreeChanged();
  // Needs parent_ still set: it takes the subtree's listeners off the old parent and everything
  // above it.
  parent_->CountListeners(-listens_);
  parent_ = nullptr;
  return self;
}

size_t SceneObject::SiblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  for (size_t i = 0; i < sib.size(); ++i)
    if (sib[i].get() == this) return i;
  return 0;
}

void SceneObject::MoveToIndex(size_t index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  const size_t from = SiblingIndex();
  auto self = std::move(sib[from]);
  sib.erase(sib.begin() + static_cast<std::ptrdiff_t>(from));
  // The index counts places after the removal: with A, B, C, moving A to 1 gives B, A, C. Larger
  // values are clamped to the end, which MoveToLast relies on.
  index = std::min(index, sib.size());
  sib.insert(sib.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
  parent_->ChildrenChanged();
  // The same components, in another order: only this parent's span of the lists changes.
  if (world_) world_->SiblingsMoved(*parent_);
}

void SceneObject::TreeChanged() const {
  if (world_) world_->TreeChanged();
}

void SceneObject::Index(Component& c) {
  const auto k = static_cast<size_t>(c.Kind());
  if (k != 0 && k < static_cast<size_t>(BuiltIn::Count) && !builtIn_[k]) builtIn_[k] = &c;
}

void SceneObject::MoveToFirst() { MoveToIndex(0); }
void SceneObject::MoveToLast() { MoveToIndex(static_cast<size_t>(-1)); }

SceneObject* SceneObject::FindChild(std::string_view name) const {
  for (auto& c : children_)
    if (c->name_ == name && !c->destroyed_) return c.get();
  return nullptr;
}

SceneObject* SceneObject::FindInTree(std::string_view name) {
  if (name_ == name && !destroyed_) return this;
  for (auto& c : children_)
    if (SceneObject* f = c->FindInTree(name)) return f;
  return nullptr;
}

// Parents come before their children. shownOnly tests flags from this object down, so a hidden
// ancestor does not empty the result.
void SceneObject::CollectTree(std::vector<SceneObject*>& out, bool shownOnly) {
  if (shownOnly && (!shown_ || !active_)) return;
  out.push_back(this);
  for (auto& c : children_) c->CollectTree(out, shownOnly);
}

bool SceneObject::HasFrameWork() const {
  for (auto& c : components_)
    if (c->NeedsFrames() || !c->rt_.routines.empty()) return true;
  for (auto& c : children_)
    if (c->HasFrameWork()) return true;
  return false;
}

void SceneObject::CollectActive(std::vector<SceneObject*>& out) {
  if (!active_) return;
  out.push_back(this);
  for (auto& c : children_) c->CollectActive(out);
}

std::vector<SceneObject*> SceneObject::Descendants(bool shownOnly) {
  std::vector<SceneObject*> out;
  CollectTree(out, shownOnly);
  return out;
}

std::string SceneObject::Path() const {
  std::string p = name_;
  // The topmost object is left out: a button in a panel under the root gives "panel/button". The
  // topmost object itself gives its own name.
  for (const SceneObject* o = parent_; o && o->parent_; o = o->parent_) p = o->name_ + "/" + p;
  return p;
}

void SceneObject::Attach(std::shared_ptr<Component> c) {
  c->owner_ = this;
  Component& ref = *c;
  Index(ref);
  components_.push_back(std::move(c));
  // Takes in listeners registered while the component had no owner. It precedes Created because
  // those added by an OnCreate hook are counted in Component::Listen.
  CountListeners(static_cast<int64_t>(ref.rt_.listeners.size()));
  if (parent_) parent_->ChildrenChanged();
  if (world_) {
    world_->Created(ref);
    if (ref.NeedsFrames() || !ref.rt_.routines.empty()) world_->TreeChanged();
  }
}

void SceneObject::EnterWorld(World* world) {
  // Set the world on the whole tree first, so OnCreate hooks can find any of it.
  std::vector<SceneObject*> tree = Descendants(false);
  for (SceneObject* o : tree) o->world_ = world;
  // The inner loop goes by index because a hook may attach components, which can reallocate
  // components_.
  for (SceneObject* o : tree)
    for (size_t i = 0; i < o->components_.size(); ++i) world->Created(*o->components_[i]);
}

bool SceneObject::PendingDestroy() const {
  for (const SceneObject* o = this; o; o = o->parent_)
    if (o->pendingDestroy_) return true;
  return false;
}

namespace {
Vec2 rotate(Vec2 v, float degrees) {
  if (degrees == 0) return v;
  const double r = degrees * std::numbers::pi / 180.0;
  const float c = static_cast<float>(std::cos(r)), s = static_cast<float>(std::sin(r));
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

Vec2 SceneObject::Position() const {
  if (!parent_) return localPosition;
  const Vec2 ps = parent_->LossyScale();
  // The local offset is scaled, then turned, then moved. With a topmost parent at (10, 0), scale 2
  // and rotation 90, local (1, 0) becomes (2, 0), then about (0, 2), and ends near (10, 2).
  return parent_->Position() + rotate({localPosition.x * ps.x, localPosition.y * ps.y}, parent_->Rotation());
}

void SceneObject::SetPosition(Vec2 world) {
  if (!parent_) {
    localPosition = world;
    return;
  }
  const Vec2 ps = parent_->LossyScale();
  // Undoes Position in reverse order: move back, turn back, then divide by the scale. An axis with
  // scale 0 cannot be inverted, so its local coordinate becomes 0.
  const Vec2 d = rotate(world - parent_->Position(), -parent_->Rotation());
  localPosition = {ps.x != 0 ? d.x / ps.x : 0, ps.y != 0 ? d.y / ps.y : 0};
}

float SceneObject::Rotation() const { return parent_ ? parent_->Rotation() + localRotation : localRotation; }

Vec2 SceneObject::LossyScale() const {
  if (!parent_) return localScale;
  const Vec2 p = parent_->LossyScale();
  return {p.x * localScale.x, p.y * localScale.y};
}

int SceneObject::Broadcast(std::string_view message, const std::any& arg) {
  int n = 0;
  // Most objects answer nothing: a save moment passes by a long list of deposits.
  std::vector<SceneObject*> listening;
  // The list is complete before the first handler runs, so objects a handler adds to the tree do
  // not get this message.
  CollectListening(listening);
  for (SceneObject* o : listening) {
    if (!o->Answers(message)) continue;
    auto comps = o->components_;  // a handler may add components
    for (auto& c : comps) n += c->Receive(message, arg) ? 1 : 0;
  }
  return n;
}

void SceneObject::CountListeners(int64_t n) {
  for (SceneObject* o = this; o; o = o->parent_) o->listens_ += n;
}

void SceneObject::CollectListening(std::vector<SceneObject*>& out) {
  if (listens_ <= 0) return;
  out.push_back(this);
  for (auto& c : children_) c->CollectListening(out);
}

bool SceneObject::Answers(std::string_view message) const {
  for (const auto& c : components_)
    if (!c->rt_.destroyed)
      for (const auto& listener : c->rt_.listeners)
        if (listener.first == message) return true;
  return false;
}

// Starts at this object and goes on to the topmost one, without stopping at the first answer. The
// result counts components, so one with two handlers for the message adds 1.
int SceneObject::SendUpwards(std::string_view message, const std::any& arg) {
  int n = 0;
  for (SceneObject* o = this; o; o = o->parent_) {
    auto comps = o->components_;
    for (auto& c : comps) n += c->Receive(message, arg) ? 1 : 0;
  }
  return n;
}

// Fills map with each object and component copied but does not call RemapRefs: until that is done,
// references in the copy may still point at the originals.
std::shared_ptr<SceneObject> SceneObject::CloneTree(CloneMap& map) const {
  auto copy = Create(name_);
  copy->tag_ = tag_;
  copy->shown_ = shown_;
  copy->active_ = active_;
  copy->localPosition = localPosition;
  copy->localScale = localScale;
  copy->localRotation = localRotation;
  map.objects[this] = copy.get();
  for (auto& c : components_) {
    if (c->rt_.destroyed) continue;
    auto cc = c->Clone();
    // Set directly instead of through Attach: the copy is in no world yet, and a copied component
    // starts without listeners to count.
    cc->owner_ = copy.get();
    copy->Index(*cc);
    map.components[c.get()] = cc.get();
    copy->components_.push_back(std::move(cc));
  }
  for (auto& ch : children_) {
    if (ch->destroyed_) continue;
    auto cch = ch->CloneTree(map);
    cch->parent_ = copy.get();
    copy->children_.push_back(std::move(cch));
  }
  return copy;
}

}  // namespace engine
