#pragma once
// Components: the behaviour attached to scene objects, called by the frame loop.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/platform/Keys.h"
#include "engine/scene/Math.h"
#include "engine/time/Routine.h"

namespace engine {

class SceneObject;
class World;
class Component;
struct Collision;
struct TriggerContact;

/// Pointer press or release over a control; position in logical pixels.
struct PointerEvent {
  Vec2 position;
  bool over = true;  ///< on release: the pointer is still over the pressed control
};

/// The engine's own components that every layout and drawing pass looks up on each object:
/// an object keeps its first one of each kind at hand, so the lookup is an index.
enum class BuiltIn : uint8_t { None, Box, List, Image, Text, Count };

/// Old-to-new map filled while a template is copied, so that components of the copy can
/// point their references at the copy's own objects.
struct CloneMap {
  std::unordered_map<const SceneObject*, SceneObject*> objects;
  std::unordered_map<const Component*, Component*> components;
};

/// Base of every component. Hooks are called on the main thread by the frame loop:
///  - OnCreate when the component enters the scene (its object is added to the scene,
///    shown or hidden, or the component is added to an object already there);
///  - OnStart once, on the first frame after creation in which its object is active;
///  - OnUpdate each frame and OnFixedUpdate each 0.02 s physics step while the object is
///    active in the hierarchy and the component is enabled (started components only),
///    shown or hidden: hiding stops drawing and pressing, not behaviour;
///  - OnShow/OnHide when its object becomes shown or hidden in the hierarchy;
///  - the application hooks (paused, resumed, focus lost/regained, closed) for every
///    created component in the scene, shown or hidden;
///  - OnDestroy once, at the end of the frame in which its object was removed, or when
///    the scene is replaced or the application closes.
class Component : public std::enable_shared_from_this<Component> {
 public:
  Component() = default;
  Component(const Component&) = default;  // runtime state is not copied (see Runtime)
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  /// The object this component is attached to (valid for the component's whole life).
  SceneObject& Object() const { return *owner_; }
  /// False for a component not yet added to an object.
  bool HasObject() const { return owner_ != nullptr; }
  /// The world the object is in; only valid while it is in the scene.
  World& GetWorld() const;
  /// False while the component exists but has been removed (end of frame passed).
  bool IsAlive() const { return !rt_.destroyed; }
  bool IsStarted() const { return rt_.started; }

  /// Disabled components get no frame, physics or pointer hooks.
  bool enabled = true;

  virtual void OnCreate() {}
  virtual void OnStart() {}
  /// The base versions of OnUpdate and OnFixedUpdate mark the component as having no
  /// such hook: after its first call the frame loop stops visiting it for that hook
  /// (an override that calls the base one would be dropped too: do not).
  virtual void OnUpdate() { rt_.noUpdate = true; }
  virtual void OnFixedUpdate() { rt_.noFixed = true; }
  virtual void OnCollision(const Collision&) {}
  virtual void OnTriggerEnter(const TriggerContact&) {}
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  /// The pointer moved while it holds the press this object took (engine/ui/PointerDrag.h).
  virtual void OnPointerDrag(const PointerEvent&) {}
  /// The object became shown in the hierarchy (not called at creation).
  virtual void OnShow() {}
  /// The object became hidden in the hierarchy (not called at removal).
  virtual void OnHide() {}
  /// True for controls that take pointer presses (hit testing stops at them).
  virtual bool ReceivesPointer() const { return false; }
  /// A key went down or up (no repeats), between frames; started, enabled components of
  /// shown objects only. World::Keys() holds the same as state.
  virtual void OnKey(Key /*key*/, bool /*down*/) {}
  virtual void OnPause() {}
  virtual void OnResume() {}
  virtual void OnFocusLost() {}
  virtual void OnFocusGained() {}
  virtual void OnClose() {}
  virtual void OnDestroy() {}

  /// Which of the engine's looked-up kinds this is (None for every other component).
  virtual BuiltIn Kind() const { return BuiltIn::None; }
  /// False for components with no frame behaviour (boxes, pictures, labels, controls):
  /// the frame loop keeps them out of its update list unless they run routines.
  virtual bool NeedsFrames() const { return true; }
  /// The frame-clock time before which OnUpdate changes nothing, unless something else
  /// happens first (input, an application event, a message, another component's or a
  /// routine's doing, which all come with frames of their own). A window whose picture
  /// stays the same may sleep until the earliest such time (World::NextDue). The default,
  /// 0, asks for every frame; kNotDue: nothing due on the clock.
  virtual double NextUpdateDue() const { return 0; }
  static constexpr double kNotDue = 1e300;
  /// True for a component that holds to its NextUpdateDue strictly: after an OnUpdate
  /// that leaves its due time in the future it waits in the world's timer list, off the
  /// frame's update pass, until that time; whatever moves the time earlier, or changes
  /// what its next OnUpdate must see, calls WakeUpdate. False (the default): visited on
  /// every frame, as components that follow other state must be.
  virtual bool SleepsUntilDue() const { return false; }
  /// Brings a component waiting for its due time back to the next frame's update pass.
  void WakeUpdate();
  /// True while the component waits in the timer list.
  bool WaitsForDue() const { return rt_.parked; }

  /// A copy of this component with its settings, for copying templates.
  virtual std::shared_ptr<Component> Clone() const = 0;
  /// After a template copy: point references at the copy's objects.
  virtual void RemapRefs(const CloneMap&) {}

  /// Runs a routine owned by this component; it ends when the component is destroyed.
  void StartRoutine(Routine routine);
  /// Ends every routine of this component.
  void StopAllRoutines() {
    rt_.routines.clear();
    ++rt_.routineStops;
  }

  using MessageHandler = std::function<void(const std::any&)>;
  /// Answers the named message (see SceneObject::Broadcast and SendUpwards). Register in
  /// OnCreate: listeners are not copied with templates.
  void Listen(std::string message, MessageHandler handler);
  /// Delivers a message to this component; true when it answers it.
  bool Receive(std::string_view message, const std::any& arg);

 private:
  friend class SceneObject;
  friend class World;
  template <class T>
  friend class Ref;

  // State of a live component; a copy of a component starts without any of it.
  struct Runtime {
    bool created = false;
    bool started = false;
    bool destroying = false;  // OnDestroy has been called (or is being called)
    bool destroyed = false;
    bool listed = false;    // in the world's update list
    bool noUpdate = false;  // its OnUpdate is the base one (learned when it is first called)
    bool noFixed = false;   // the same for OnFixedUpdate
    bool parked = false;    // waiting in the world's timer list (not in its update list)
    uint32_t timerGen = 0;  // bumped when its timer entry is dropped: older entries are stale
    uint32_t order = 0;     // its place in tree order at the last rebuild of the update list
    std::vector<Routine> routines;
    uint32_t routineStops = 0;  // StopAllRoutines calls: the loop drops what it is running
    std::vector<std::pair<std::string, MessageHandler>> listeners;
    Runtime() = default;
    Runtime(const Runtime&) {}
    Runtime& operator=(const Runtime&) { return *this; }
  };

  SceneObject* owner_ = nullptr;
  Runtime rt_;
};

/// Gives a component class its Clone: `class Shop : public engine::Cloneable<Shop> {...}`.
template <class Derived, class Base = Component>
class Cloneable : public Base {
 public:
  using Base::Base;
  std::shared_ptr<Component> Clone() const override {
    return std::make_shared<Derived>(static_cast<const Derived&>(*this));
  }
};

/// A reference to a component that knows when it is gone: Get() is null once the
/// component has been removed (after the end of the frame of its removal).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* c) {  // NOLINT: implicit on purpose, like a pointer
    if (c) p_ = std::static_pointer_cast<Component>(c->shared_from_this());
  }
  T* Get() const {
    auto s = p_.lock();
    if (!s || s->rt_.destroyed) return nullptr;
    return static_cast<T*>(s.get());
  }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  /// Points at the copy's component when this one was copied with a template.
  void Remap(const CloneMap& map) {
    auto s = p_.lock();
    if (!s) return;
    if (auto it = map.components.find(s.get()); it != map.components.end()) p_ = it->second->weak_from_this();
  }

 private:
  std::weak_ptr<Component> p_;
};

}  // namespace engine
