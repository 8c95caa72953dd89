#pragma once
// The world: the scene in play, its frame loop, its clocks and its services.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/platform/Keys.h"
#include "engine/platform/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/StoreTables.h"
#include "engine/time/Clocks.h"

namespace engine {

/// Builds a scene: adds its objects under root (not yet in the world; they enter it, and
/// get OnCreate, when the builder returns).
using SceneBuilder = std::function<void(World& world, SceneObject& root)>;

/// Application events delivered to every created component.
enum class AppEvent { Pause, Resume, FocusLost, FocusGained, Close };

/// Hooks a physics backend plugs into the loop; empty until one is set.
struct PhysicsHooks {
  std::function<void(double step)> step;              ///< one fixed step, then deliver contacts
  std::function<void(SceneObject& removed)> removed;  ///< an object leaves the world
  std::shared_ptr<void> state;                        ///< the backend's own state, kept by the world
};

/// The one world of the running game (tests may make their own; the newest is Current).
/// Frame order: clocks, OnStart of new components, fixed steps (0.02 s each), OnUpdate,
/// routines, then the end of the frame: removals (OnDestroy), then a requested scene load.
/// The components a frame visits (those of active objects with frame behaviour or routines)
/// are kept in a list between frames and rebuilt after a change of the tree, so a frame
/// costs what its working components do, not what the tree holds. Components that sleep
/// until due (Component::SleepsUntilDue) leave that list for a timer list keyed by their
/// due time and rejoin the update pass, in tree order, on the first frame at or past it.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  /// The most recently made world that still exists; null when none.
  static World* Current();

  // Services.
  Clocks& GetClocks() { return clocks_; }
  Random& GetRandom() { return random_; }
  /// The preference store (an in-memory one until SetStore is called).
  PrefStore& Store() { return *store_; }
  void SetStore(std::unique_ptr<PrefStore> store) {
    tables_.reset();
    store_ = std::move(store);
  }
  /// The tables beside the preference keys in the store's database (opened on first use).
  StoreTables& Tables() {
    if (!tables_) tables_ = OpenStoreTables(*store_);
    return *tables_;
  }
  /// Keeping the device screen awake (the window backend honours it).
  void SetKeepScreenOn(bool on) { keepScreenOn_ = on; }
  bool KeepScreenOn() const { return keepScreenOn_; }
  PhysicsHooks& Physics() { return physics_; }
  /// The sound: effects, music, volumes (silent until a backend is set).
  Audio& GetAudio() { return audio_; }

  // Frames.
  /// Runs one frame that advances the clocks by dt seconds, with the fixed steps owed
  /// (at most kMaxFixedCatchUp of them: a long step drops the rest instead of a burst).
  void Step(double dt);
  /// Seconds of fixed steps one frame may catch up.
  static constexpr double kMaxFixedCatchUp = 1.0;
  /// Runs frames at fps until seconds have passed (the last frame may be shorter).
  void Advance(double seconds, double fps = 60);
  /// The earliest frame-clock time at which a frame has something to do on the clock: a
  /// routine's wake or a component's NextUpdateDue (the current frame time or less when
  /// one wants every frame; Component::kNotDue when nothing waits on the clock). Only
  /// components that would get OnUpdate count (started, enabled, active, not removed).
  double NextDue();

  // Scenes.
  void RegisterScene(std::string name, SceneBuilder builder);
  bool HasScene(std::string_view name) const;
  /// The registered scene names, in alphabetical order.
  std::vector<std::string> SceneNames() const;
  /// Replaces the scene at the end of this frame. False for an unknown name.
  bool LoadScene(std::string_view name);
  /// Replaces the scene at once (start-up, tests). False for an unknown name.
  bool LoadSceneNow(std::string_view name);
  const std::string& SceneName() const { return sceneName_; }
  /// Moves a top-level object out of the scene so that scene loads keep it.
  void KeepAcrossLoads(SceneObject& object);

  // Objects.
  /// A new top-level object of the scene.
  SceneObject& CreateObject(std::string name);
  /// Adds a built tree as a top-level object of the scene (OnCreate for its components).
  SceneObject& AddObject(std::shared_ptr<SceneObject> tree);
  /// Copies a template under parent (top level when null), named "<name>(Clone)"; the
  /// copy is created now and started on the next frame.
  SceneObject& Instantiate(const SceneObject& tmpl, SceneObject* parent = nullptr,
                           std::optional<Vec2> position = std::nullopt, float rotation = 0);
  /// Removes the object with its subtree at the end of the frame.
  void Destroy(SceneObject& object);
  /// First object named name in the scene (kept objects last), tree order, hidden included.
  SceneObject* Find(std::string_view name);
  /// A "/"-separated chain of names from a top-level object ("StartPanel/StartButton"),
  /// or a single name, which finds the first object of that name shown in the hierarchy.
  SceneObject* FindByPath(std::string_view path);
  /// The top-level objects: the scene's, then the kept ones.
  std::vector<SceneObject*> Roots();
  /// Calls f on each top-level object in Roots() order, without making a list.
  template <class F>
  void ForEachRoot(F&& f) {
    for (auto* root : {sceneRoot_.get(), keptRoot_.get()})
      for (size_t i = 0; i < root->ChildCount(); ++i) f(*root->Child(i));
  }

  // Input and application events.
  /// Pointer pressed over object: OnPointerDown of its components.
  void PointerDown(SceneObject& object, const PointerEvent& ev = {});
  /// Pointer released after a press on object: OnPointerUp of its components.
  void PointerUp(SceneObject& object, const PointerEvent& ev = {});
  /// Sends an application event now. Close runs the closing hooks once, then removes
  /// every object (OnDestroy), and the world runs no further frames. Pause and Close are
  /// save moments: the store writes of all their hooks form one transaction (so does the
  /// removal of a scene that is being replaced).
  void Send(AppEvent event);
  /// A key went down or up: recorded in Keys() and passed to OnKey of the started,
  /// enabled components of shown objects, in tree order.
  void KeyEvent(Key key, bool down);
  /// The keys held and pressed this frame (presses are forgotten at the end of each Step).
  const KeyState& Keys() const { return keys_; }
  bool Paused() const { return paused_; }
  bool Closed() const { return closed_; }

  /// The scene tree changed (objects added, moved or removed, activity, components, a
  /// routine on a component the loop did not visit): the kept update list is rebuilt
  /// before the next pass that uses it.
  void TreeChanged() { ++treeVersion_; }
  /// The children of parent changed places among themselves, and nothing else: the kept
  /// lists are put back in tree order from a walk of that subtree only.
  void SiblingsMoved(SceneObject& parent);

 private:
  friend class SceneObject;
  friend class Component;
  void Created(Component& c);
  void RunStarts();
  void Snapshot(bool activeOnly);
  /// Renumbers the subtrees whose children moved and sorts the kept lists again.
  void Renumber();
  using FrameList = std::vector<std::shared_ptr<Component>>;
  /// Started-or-not components of active objects that have frame behaviour or routines,
  /// in tree order; kept across frames until the tree changes. Components found to have
  /// no OnUpdate of their own leave it (unless they run routines); FixedList() holds those
  /// not found to lack an OnFixedUpdate.
  std::shared_ptr<const FrameList> UpdateList();
  std::shared_ptr<const FrameList> FixedList();
  void RunFrameHook(const FrameList& list, void (Component::*hook)(), bool Component::Runtime::*lacks);
  // The timer list: a min-heap on due time. An entry counts while its component still
  // waits with the same timerGen; the others are dropped as they come up.
  struct Timer {
    double due;
    uint32_t gen;
    uint64_t activeAt;  // a tree version at which its object was known active (0: not known)
    std::weak_ptr<Component> component;
  };
  static bool Later(const Timer& a, const Timer& b) { return a.due > b.due; }
  static bool Counts(const Timer& t);
  void Park(Component& c, double due, uint64_t activeAt);
  void Wake(Component& c);
  /// The waiting components whose time has come, out of the timer list, in tree order.
  FrameList TakeDue(double now);
  void RunUpdates(const FrameList& list, const FrameList& woken);
  void RunRoutines(const FrameList& list);
  void DropStaleTimers();
  void EndOfFrame();
  void DestroyNow(SceneObject& object);
  void DestroyTrees(const std::vector<std::shared_ptr<SceneObject>>& roots);
  void FlushDestroyQueue();
  void ClearScene(bool includeKept);
  void BuildScene(const std::string& name);

  Clocks clocks_;
  Random random_;
  std::unique_ptr<PrefStore> store_;
  std::unique_ptr<StoreTables> tables_;
  bool keepScreenOn_ = false;
  PhysicsHooks physics_;
  Audio audio_{clocks_};
  double fixedAccumulator_ = 0;

  std::shared_ptr<SceneObject> sceneRoot_;
  std::shared_ptr<SceneObject> keptRoot_;
  std::map<std::string, SceneBuilder, std::less<>> scenes_;
  std::string sceneName_;
  std::optional<std::string> pendingScene_;
  struct Waiting {
    uint64_t order;  // creation order: starts keep it
    std::weak_ptr<Component> component;
  };
  std::vector<Waiting> pendingStart_;
  std::vector<Waiting> inactiveStart_;  // waiting for an inactive object: looked at after tree changes
  uint64_t createdCount_ = 0;
  uint64_t treeVersion_ = 1;
  uint64_t startsVersion_ = 0;
  uint64_t listVersion_ = 0;
  std::shared_ptr<FrameList> updateList_;
  std::shared_ptr<FrameList> fixedList_;
  std::vector<std::weak_ptr<SceneObject>> reordered_;  // parents whose children moved since the last numbering
  bool hooksLearned_ = false;                          // a component was found to lack a hook: the lists shrink
  std::vector<Timer> timers_;
  std::vector<std::weak_ptr<SceneObject>> destroyQueue_;
  std::vector<std::shared_ptr<Component>> snapshot_;
  KeyState keys_;
  bool paused_ = false;
  bool closed_ = false;
  World* previous_ = nullptr;
};

}  // namespace engine
