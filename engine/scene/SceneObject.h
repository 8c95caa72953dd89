#pragma once
// Scene objects: named nodes of the scene tree that carry components.

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

class World;

/// A scene object. Objects are owned by their parent (a root by the world); an object
/// that is not in the world is a template or a tree being built. Removal is deferred:
/// World::Destroy marks the object, which stays usable until the end of the frame.
class SceneObject : public std::enable_shared_from_this<SceneObject> {
 public:
  /// A new object outside the world (a template, or the start of a tree to add).
  static std::shared_ptr<SceneObject> Create(std::string name);
  ~SceneObject();
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// The key string ("tag") the game uses to tell objects apart.
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  /// Own shown flag. Hidden objects and their children are not laid out, drawn or
  /// pressed, but their components keep their frame updates and routines.
  bool Shown() const { return shown_; }
  /// Changes the flag; components whose object becomes shown or hidden in the hierarchy
  /// get OnShow/OnHide at once (created components only, each once per change).
  void SetShown(bool shown);
  /// Shown and active, and every ancestor too.
  bool ShownInHierarchy() const;
  /// Own active flag. Inactive objects and their children are hidden too, and their
  /// components neither start nor update until the object is active again.
  bool Active() const { return active_; }
  void SetActive(bool active);
  /// Active, and every ancestor active too.
  bool ActiveInHierarchy() const;

  SceneObject* Parent() const { return parent_; }
  size_t ChildCount() const { return children_.size(); }
  /// Moves whenever a child comes, goes or changes place, a child's shown or active flag
  /// changes, or a child gains a component: who keeps what it found among the children
  /// (the layout of a long list) looks again only when it moved.
  uint64_t ChildrenVersion() const { return childrenVersion_; }
  /// Child by index in sibling order; null when out of range.
  SceneObject* Child(size_t index) const;
  /// A new child, last in sibling order. Entering the world sends OnCreate to components
  /// added to it from then on.
  SceneObject& CreateChild(std::string name);
  /// Moves child (and its subtree) under this object, last in sibling order. A tree from
  /// outside the world that enters it gets OnCreate for all its components, in tree order.
  SceneObject& AddChild(std::shared_ptr<SceneObject> child);
  /// Moves this object under parent (last place), keeping its local transform.
  void SetParent(SceneObject& parent);
  /// Position among the siblings.
  size_t SiblingIndex() const;
  void MoveToFirst();
  void MoveToLast();
  void MoveToIndex(size_t index);
  /// First direct child named name; null when none.
  SceneObject* FindChild(std::string_view name) const;
  /// First object named name in this subtree (self included), in tree order, hidden
  /// objects included.
  SceneObject* FindInTree(std::string_view name);
  /// Every object of this subtree (self included) in tree order; shownOnly skips hidden
  /// subtrees.
  std::vector<SceneObject*> Descendants(bool shownOnly = false);
  /// Names from the root down, joined by "/".
  std::string Path() const;

  template <class T, class... A>
  T& AddComponent(A&&... args) {
    auto c = std::make_shared<T>(std::forward<A>(args)...);
    T& ref = *c;
    Attach(std::move(c));
    return ref;
  }
  /// The first component of type T (or derived from it); null when none.
  template <class T>
  T* GetComponent() const {
    if constexpr (requires { typename T::BuiltInType; }) {
      if constexpr (std::is_same_v<typename T::BuiltInType, T>) {
        Component* c = builtIn_[static_cast<size_t>(T::kBuiltIn)];
        return c && !c->rt_.destroyed ? static_cast<T*>(c) : nullptr;
      }
    }
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->rt_.destroyed) return t;
    return nullptr;
  }
  /// Every component of type T of this subtree in tree order; shownOnly skips hidden subtrees.
  template <class T>
  std::vector<T*> GetComponentsInTree(bool shownOnly = false) {
    std::vector<T*> out;
    for (SceneObject* o : Descendants(shownOnly))
      for (auto& c : o->components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->rt_.destroyed) out.push_back(t);
    return out;
  }
  /// The first component of type T in this subtree, in tree order.
  template <class T>
  T* GetComponentInTree(bool shownOnly = false) {
    for (SceneObject* o : Descendants(shownOnly))
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::shared_ptr<Component>>& Components() const { return components_; }

  // Transform. Local values are relative to the parent; world values compose the chain.
  Vec2 localPosition;
  Vec2 localScale{1, 1};
  float localRotation = 0;  ///< degrees, counter-clockwise
  Vec2 Position() const;
  void SetPosition(Vec2 world);
  float Rotation() const;
  Vec2 LossyScale() const;

  /// Offers the message to every component of this object and of all its descendants,
  /// in tree order. Returns how many components answered.
  int Broadcast(std::string_view message, const std::any& arg = {});
  /// Offers the message to this object and then each ancestor up to the root.
  int SendUpwards(std::string_view message, const std::any& arg = {});

  /// The world this object is in; null for templates and trees being built.
  World* GetWorld() const { return world_; }
  bool InWorld() const { return world_ != nullptr; }
  /// Marked for removal at the end of this frame (it, or an ancestor).
  bool PendingDestroy() const;
  /// Removed: no longer in the scene.
  bool IsDestroyed() const { return destroyed_; }

  /// A deep copy of this tree with copies of its components, outside the world.
  std::shared_ptr<SceneObject> CloneTree(CloneMap& map) const;

 private:
  friend class World;
  friend class Component;
  explicit SceneObject(std::string name) : name_(std::move(name)) {}
  void Attach(std::shared_ptr<Component> c);
  void EnterWorld(World* world);
  std::shared_ptr<SceneObject> DetachFromParent();
  void CollectTree(std::vector<SceneObject*>& out, bool shownOnly);
  void CollectActive(std::vector<SceneObject*>& out);
  void NotifyShown(bool shown);
  void Index(Component& c);
  // True when a component in the subtree has frame behaviour or runs routines.
  bool HasFrameWork() const;
  // True when a live component of this object listens for message.
  bool Answers(std::string_view message) const;
  // Adds n to the listeners counted on this object and every object above it.
  void CountListeners(int64_t n);
  // The objects of the subtree, in tree order, leaving out subtrees where nothing listens.
  void CollectListening(std::vector<SceneObject*>& out);
  void TreeChanged() const;
  void ChildrenChanged() { ++childrenVersion_; }

  std::string name_;
  std::string tag_;
  bool shown_ = true;
  bool active_ = true;
  bool pendingDestroy_ = false;
  bool destroyed_ = false;
  // Message listeners registered on the components of this object and its descendants (a
  // broadcast passes by a subtree without any). Removed components stay counted.
  int64_t listens_ = 0;
  SceneObject* parent_ = nullptr;
  World* world_ = nullptr;
  uint64_t childrenVersion_ = 0;
  std::vector<std::shared_ptr<SceneObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
  Component* builtIn_[static_cast<size_t>(BuiltIn::Count)] = {};
};

/// A reference to a scene object that knows when it is gone: Get() is null once the
/// object has been removed.
class ObjectRef {
 public:
  ObjectRef() = default;
  ObjectRef(SceneObject* o) {  // NOLINT: implicit on purpose, like a pointer
    if (o) p_ = o->weak_from_this();
  }
  ObjectRef(SceneObject& o) : p_(o.weak_from_this()) {}  // NOLINT
  SceneObject* Get() const {
    auto s = p_.lock();
    if (!s || s->IsDestroyed()) return nullptr;
    return s.get();
  }
  SceneObject* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  /// Points at the copy when this object was copied with a template.
  void Remap(const CloneMap& map) {
    auto s = p_.lock();
    if (!s) return;
    if (auto it = map.objects.find(s.get()); it != map.objects.end()) p_ = it->second->weak_from_this();
  }

 private:
  std::weak_ptr<SceneObject> p_;
};

}  // namespace engine
