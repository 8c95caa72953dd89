#include "engine/scene/World.h"

#include <algorithm>

#include "engine/platform/Log.h"

namespace engine {
namespace {
World*& current() {
  static World* w = nullptr;
  return w;
}
}  // namespace

World::World() : store_(OpenMemoryStore()) {
  sceneRoot_ = SceneObject::Create("");
  keptRoot_ = SceneObject::Create("");
  sceneRoot_->world_ = this;
  keptRoot_->world_ = this;
  previous_ = current();
  current() = this;
}

World::~World() {
  // No hooks run here: a world that should save closes first (Send(AppEvent::Close)).
  snapshot_.clear();
  updateList_.reset();
  timers_.clear();
  for (auto* root : {sceneRoot_.get(), keptRoot_.get()})
    for (SceneObject* o : root->Descendants(false))
      for (auto& c : o->components_) {
        c->rt_.destroyed = true;
        c->rt_.routines.clear();
      }
  if (current() == this) current() = previous_;
}

World* World::Current() { return current(); }

void World::Created(Component& c) {
  if (c.rt_.created || c.rt_.destroyed) return;
  c.rt_.created = true;
  pendingStart_.push_back({createdCount_++, c.weak_from_this()});
  c.OnCreate();
}

void World::RunStarts() {
  // Components waiting for an inactive object are looked at again only when the tree changed.
  if (!inactiveStart_.empty() && startsVersion_ != treeVersion_) {
    std::vector<Waiting> merged;
    merged.reserve(pendingStart_.size() + inactiveStart_.size());
    std::merge(std::make_move_iterator(inactiveStart_.begin()), std::make_move_iterator(inactiveStart_.end()),
               std::make_move_iterator(pendingStart_.begin()), std::make_move_iterator(pendingStart_.end()),
               std::back_inserter(merged), [](const Waiting& a, const Waiting& b) { return a.order < b.order; });
    inactiveStart_.clear();
    pendingStart_ = std::move(merged);
  }
  startsVersion_ = treeVersion_;
  if (pendingStart_.empty()) return;
  // Components created during this pass start on the next frame.
  const size_t n = pendingStart_.size();
  std::vector<Waiting> waiting;
  for (size_t i = 0; i < n; ++i) {
    auto c = pendingStart_[i].component.lock();
    if (!c || c->rt_.destroyed || c->rt_.started) continue;
    if (!c->owner_->ActiveInHierarchy()) {
      inactiveStart_.push_back(std::move(pendingStart_[i]));
      continue;
    }
    if (!c->enabled) {
      waiting.push_back(std::move(pendingStart_[i]));
      continue;
    }
    c->rt_.started = true;
    c->OnStart();
  }
  waiting.insert(waiting.end(), std::make_move_iterator(pendingStart_.begin() + static_cast<std::ptrdiff_t>(n)),
                 std::make_move_iterator(pendingStart_.end()));
  pendingStart_ = std::move(waiting);
  // A hook that changed the tree may have made a waiting component startable: next frame.
}

void World::Snapshot(bool activeOnly) {
  snapshot_.clear();
  std::vector<SceneObject*> objects;
  for (auto* root : {sceneRoot_.get(), keptRoot_.get()})
    for (auto& top : root->children_) {
      objects.clear();
      if (activeOnly)
        top->CollectActive(objects);
      else
        top->CollectTree(objects, false);
      for (SceneObject* o : objects)
        for (auto& c : o->components_)
          if (c->rt_.created && !c->rt_.destroyed) snapshot_.push_back(c);
    }
}

void World::SiblingsMoved(SceneObject& parent) { reordered_.push_back(parent.weak_from_this()); }

void World::Renumber() {
  // Within a subtree that only changed its order, the components the lists can hold keep
  // the numbers they had as a set (the subtree's span): handed out again in the new tree
  // order, they stay in place against everything outside it.
  std::vector<SceneObject*> objects;
  std::vector<Component*> moved;
  std::vector<uint32_t> numbers;
  for (auto& weak : reordered_) {
    auto parent = weak.lock();
    if (!parent || parent->destroyed_ || parent->world_ != this || !parent->ActiveInHierarchy()) continue;
    objects.clear();
    moved.clear();
    numbers.clear();
    parent->CollectActive(objects);
    for (SceneObject* o : objects)
      for (auto& c : o->components_) {
        if (!c->rt_.created || c->rt_.destroyed) continue;
        // Those made since the numbering without frame work have no number, and need none.
        if (!c->NeedsFrames() && c->rt_.routines.empty() && !c->rt_.listed && !c->rt_.parked) continue;
        moved.push_back(c.get());
        numbers.push_back(c->rt_.order);
      }
    std::sort(numbers.begin(), numbers.end());
    for (size_t i = 0; i < moved.size(); ++i) moved[i]->rt_.order = numbers[i];
  }
  reordered_.clear();
  // New lists: a pass still running over an old one keeps it alive.
  auto byOrder = [](const auto& a, const auto& b) { return a->rt_.order < b->rt_.order; };
  auto list = std::make_shared<FrameList>(*updateList_);
  std::stable_sort(list->begin(), list->end(), byOrder);
  auto fixed = std::make_shared<FrameList>(*fixedList_);
  std::stable_sort(fixed->begin(), fixed->end(), byOrder);
  updateList_ = std::move(list);
  fixedList_ = std::move(fixed);
}

std::shared_ptr<const World::FrameList> World::UpdateList() {
  if (updateList_ && listVersion_ == treeVersion_ && !hooksLearned_) {
    if (!reordered_.empty()) Renumber();
    return updateList_;
  }
  // A rebuild numbers everything anew.
  reordered_.clear();
  if (updateList_)
    for (auto& c : *updateList_) c->rt_.listed = false;
  // New lists each time: a pass still running over an old one keeps it alive.
  auto list = std::make_shared<FrameList>();
  auto fixed = std::make_shared<FrameList>();
  std::vector<SceneObject*> objects;
  for (auto* root : {sceneRoot_.get(), keptRoot_.get()})
    for (auto& top : root->children_) top->CollectActive(objects);
  uint32_t order = 0;
  for (SceneObject* o : objects)
    for (auto& c : o->components_) {
      if (!c->rt_.created || c->rt_.destroyed) continue;
      // Waiting ones get their place too: they rejoin the pass in tree order.
      c->rt_.order = order++;
      const bool frames = c->NeedsFrames();
      if (((frames && !c->rt_.noUpdate) || !c->rt_.routines.empty()) && !c->rt_.parked) {
        c->rt_.listed = true;
        list->push_back(c);
      }
      if (frames && !c->rt_.noFixed) fixed->push_back(c);
    }
  updateList_ = std::move(list);
  fixedList_ = std::move(fixed);
  listVersion_ = treeVersion_;
  hooksLearned_ = false;
  // What removed components left in the timer list goes with the rebuild.
  if (timers_.size() > 64) {
    std::erase_if(timers_, [](const Timer& t) { return !Counts(t); });
    std::make_heap(timers_.begin(), timers_.end(), Later);
  }
  return updateList_;
}

std::shared_ptr<const World::FrameList> World::FixedList() {
  UpdateList();
  return fixedList_;
}

void World::RunFrameHook(const FrameList& list, void (Component::*hook)(), bool Component::Runtime::*lacks) {
  const uint64_t version = treeVersion_;
  for (const auto& c : list) {
    if (!c->rt_.started || !c->enabled || c->rt_.destroyed || c->rt_.*lacks) continue;
    // Only a change made during this pass can have made an object inactive.
    if (treeVersion_ != version && !c->owner_->ActiveInHierarchy()) continue;
    (c.get()->*hook)();
    // The base hook marks what it finds: the next list leaves the component out.
    if (c->rt_.*lacks) hooksLearned_ = true;
  }
}

void World::Step(double dt) {
  if (closed_) return;
  clocks_.BeginFrame(dt);
  RunStarts();

  // After a long wait (a window that slept to its next due time) the frame clock takes
  // the whole time, but physics would not gain from thousands of steps at once.
  fixedAccumulator_ = std::min(fixedAccumulator_ + dt, kMaxFixedCatchUp);
  while (fixedAccumulator_ >= kFixedStep - 1e-9) {
    fixedAccumulator_ -= kFixedStep;
    RunFrameHook(*FixedList(), &Component::OnFixedUpdate, &Component::Runtime::noFixed);
    if (physics_.step) physics_.step(kFixedStep);
  }

  // Routines run for the components the updates ran for (not those made meanwhile).
  const auto list = UpdateList();
  const FrameList woken = TakeDue(clocks_.FrameTimeExact());
  RunUpdates(*list, woken);
  RunRoutines(*list);
  RunRoutines(woken);
  EndOfFrame();
  keys_.EndFrame();
}

double World::NextDue() {
  double due = Component::kNotDue;
  // Components still to start have their first frame next.
  if (!pendingStart_.empty() || pendingScene_ || !destroyQueue_.empty()) return 0;
  for (const auto& c : *UpdateList()) {
    if (c->rt_.destroyed) continue;
    for (const Routine& r : c->rt_.routines)
      if (!r.Done()) due = std::min(due, r.WakeAt());
    if (!c->rt_.started || !c->enabled || c->rt_.noUpdate || !c->NeedsFrames() || c->rt_.parked) continue;
    due = std::min(due, c->NextUpdateDue());
    if (due <= 0) return 0;
  }
  DropStaleTimers();
  if (!timers_.empty()) due = std::min(due, std::max(0.0, timers_.front().due));
  return due;
}

bool World::Counts(const Timer& t) {
  auto c = t.component.lock();
  return c && c->rt_.parked && !c->rt_.destroyed && c->rt_.timerGen == t.gen;
}

void World::DropStaleTimers() {
  while (!timers_.empty() && !Counts(timers_.front())) {
    std::pop_heap(timers_.begin(), timers_.end(), Later);
    timers_.pop_back();
  }
}

void World::Park(Component& c, double due, uint64_t activeAt) {
  c.rt_.parked = true;
  c.rt_.listed = false;
  timers_.push_back({due, ++c.rt_.timerGen, activeAt, c.weak_from_this()});
  std::push_heap(timers_.begin(), timers_.end(), Later);
}

void World::Wake(Component& c) {
  if (!c.rt_.parked) return;
  // A new entry due at once; the one it had is stale from now on.
  timers_.push_back({-1, ++c.rt_.timerGen, 0, c.weak_from_this()});
  std::push_heap(timers_.begin(), timers_.end(), Later);
}

World::FrameList World::TakeDue(double now) {
  FrameList woken;
  while (!timers_.empty() && timers_.front().due <= now) {
    std::pop_heap(timers_.begin(), timers_.end(), Later);
    Timer t = std::move(timers_.back());
    timers_.pop_back();
    auto c = t.component.lock();
    if (!c || !c->rt_.parked || c->rt_.destroyed || c->rt_.timerGen != t.gen) continue;  // Counts(t)
    c->rt_.parked = false;
    // One whose object went inactive meanwhile waits for the rebuild that its activation
    // brings. Activity changes only with the tree: while it has not, nothing is walked.
    if (t.activeAt == treeVersion_ || c->owner_->ActiveInHierarchy()) woken.push_back(std::move(c));
  }
  std::sort(woken.begin(), woken.end(), [](const auto& a, const auto& b) { return a->rt_.order < b->rt_.order; });
  return woken;
}

void World::RunUpdates(const FrameList& list, const FrameList& woken) {
  const uint64_t version = treeVersion_;
  const double now = clocks_.FrameTimeExact();
  bool moved = !woken.empty();  // a component left the list or joins it
  auto run = [&](const std::shared_ptr<Component>& c) {
    if (!c->rt_.started || !c->enabled || c->rt_.destroyed || c->rt_.noUpdate || c->rt_.parked) return;
    // Only a change made during this pass can have made an object inactive.
    if (treeVersion_ != version && !c->owner_->ActiveInHierarchy()) return;
    c->OnUpdate();
    // The base hook marks what it finds: the next list leaves the component out.
    if (c->rt_.noUpdate) {
      hooksLearned_ = true;
      return;
    }
    if (c->SleepsUntilDue() && c->enabled && !c->rt_.destroyed && c->rt_.routines.empty()) {
      const double due = c->NextUpdateDue();
      if (due > now) {
        // Every component of a list made at this version is active while the tree stays as it was.
        Park(*c, due, treeVersion_ == version && listVersion_ == version ? version : 0);
        moved = true;
      }
    }
  };
  size_t w = 0;
  for (const auto& c : list) {
    while (w < woken.size() && woken[w]->rt_.order < c->rt_.order) run(woken[w++]);
    run(c);
  }
  while (w < woken.size()) run(woken[w++]);
  // A rebuild still to come sorts everything out itself.
  if (!moved || listVersion_ != treeVersion_ || hooksLearned_ || updateList_.get() != &list) return;
  auto next = std::make_shared<FrameList>();
  next->reserve(list.size() + woken.size());
  auto keep = [&](const std::shared_ptr<Component>& c) {
    if (c->rt_.parked) return;
    c->rt_.listed = true;
    next->push_back(c);
  };
  w = 0;
  for (const auto& c : list) {
    while (w < woken.size() && woken[w]->rt_.order < c->rt_.order) keep(woken[w++]);
    keep(c);
  }
  while (w < woken.size()) keep(woken[w++]);
  updateList_ = std::move(next);
}

void World::RunRoutines(const FrameList& list) {
  const double now = clocks_.FrameTimeExact();
  const uint64_t frame = clocks_.FrameCount();
  for (const auto& c : list) {
    if (c->rt_.routines.empty()) continue;
    // The routines run from a list of their own: a body may start more on its component
    // (growing rt_.routines) or stop them all, and the running one must not move or be
    // destroyed under it. Stopped or destroyed ones end here, once their bodies wait again.
    std::vector<Routine> running = std::move(c->rt_.routines);
    c->rt_.routines.clear();
    const uint32_t stops = c->rt_.routineStops;
    for (auto& r : running) {
      if (c->rt_.destroyed || c->rt_.routineStops != stops) break;
      r.Tick(now, frame);
    }
    if (c->rt_.destroyed || c->rt_.routineStops != stops) continue;
    std::erase_if(running, [](const Routine& r) { return r.Done(); });
    for (auto& r : c->rt_.routines) running.push_back(std::move(r));
    c->rt_.routines = std::move(running);
  }
}

void World::Advance(double seconds, double fps) {
  if (fps <= 0) fps = 60;
  const double dt = 1.0 / fps;
  double left = seconds;
  while (left > 1e-9 && !closed_) {
    const double d = std::min(dt, left);
    Step(d);
    left -= d;
  }
}

void World::FlushDestroyQueue() {
  // Objects marked by the hooks of this round go in the next round.
  while (!destroyQueue_.empty()) {
    std::vector<std::shared_ptr<SceneObject>> batch;
    for (auto& w : destroyQueue_)
      if (auto o = w.lock()) batch.push_back(std::move(o));
    destroyQueue_.clear();
    DestroyTrees(batch);
  }
}

void World::EndOfFrame() {
  FlushDestroyQueue();
  if (pendingScene_) {
    std::string name = std::move(*pendingScene_);
    pendingScene_.reset();
    {
      // Leaving a scene is a save moment: whatever its destroy hooks write lands as one.
      SaveMoment moment(*store_);
      ClearScene(false);
    }
    BuildScene(name);
  }
}

void World::DestroyNow(SceneObject& object) {
  if (object.destroyed_ || !object.world_) return;
  DestroyTrees({object.shared_from_this()});
}

void World::DestroyTrees(const std::vector<std::shared_ptr<SceneObject>>& roots) {
  std::vector<SceneObject*> all;
  for (auto& r : roots)
    if (!r->destroyed_ && r->world_)
      for (SceneObject* o : r->Descendants(false)) all.push_back(o);
  // Every OnDestroy runs while everything that goes is still there, so a hook can still
  // reach its neighbours (the session saves the record on the same object).
  for (SceneObject* o : all)
    for (size_t i = 0; i < o->components_.size(); ++i) {
      auto c = o->components_[i];
      if (c->rt_.destroying || c->rt_.destroyed) continue;
      c->rt_.destroying = true;
      c->rt_.routines.clear();
      if (c->rt_.created) c->OnDestroy();
    }
  // Boxes and labels leaving change nothing the frame loop visits: no rebuild for them.
  bool frameWork = false;
  for (SceneObject* o : all) {
    for (auto& c : o->components_) {
      frameWork = frameWork || c->NeedsFrames() || c->rt_.listed;
      c->rt_.destroyed = true;
      c->rt_.routines.clear();
    }
    if (physics_.removed) physics_.removed(*o);
    o->destroyed_ = true;
  }
  const uint64_t version = treeVersion_;
  for (auto& r : roots)
    if (r->parent_) r->DetachFromParent();
  for (SceneObject* o : all) o->world_ = nullptr;
  treeVersion_ = version;
  if (frameWork) TreeChanged();
}

void World::ClearScene(bool includeKept) {
  std::vector<std::shared_ptr<SceneObject>> tops = sceneRoot_->children_;
  if (includeKept) tops.insert(tops.end(), keptRoot_->children_.begin(), keptRoot_->children_.end());
  DestroyTrees(tops);
  FlushDestroyQueue();
}

void World::BuildScene(const std::string& name) {
  auto it = scenes_.find(name);
  if (it == scenes_.end()) return;
  sceneName_ = name;
  auto holder = SceneObject::Create(name);
  it->second(*this, *holder);
  auto tops = holder->children_;
  for (auto& t : tops) sceneRoot_->AddChild(t);
  log::Debug("scene loaded: " + name);
}

void World::RegisterScene(std::string name, SceneBuilder builder) { scenes_[std::move(name)] = std::move(builder); }
bool World::HasScene(std::string_view name) const { return scenes_.find(name) != scenes_.end(); }
std::vector<std::string> World::SceneNames() const {
  std::vector<std::string> names;
  for (const auto& entry : scenes_) names.push_back(entry.first);
  return names;
}

bool World::LoadScene(std::string_view name) {
  if (!HasScene(name)) {
    log::Error("unknown scene: " + std::string(name));
    return false;
  }
  pendingScene_ = std::string(name);
  return true;
}

bool World::LoadSceneNow(std::string_view name) {
  if (!HasScene(name)) {
    log::Error("unknown scene: " + std::string(name));
    return false;
  }
  {
    SaveMoment moment(*store_);
    ClearScene(false);
  }
  BuildScene(std::string(name));
  return true;
}

void World::KeepAcrossLoads(SceneObject& object) {
  if (object.parent_ != sceneRoot_.get()) {
    log::Warning("only top-level objects can be kept across loads: " + object.Name());
    return;
  }
  keptRoot_->AddChild(object.shared_from_this());
}

SceneObject& World::CreateObject(std::string name) { return sceneRoot_->CreateChild(std::move(name)); }

SceneObject& World::AddObject(std::shared_ptr<SceneObject> tree) { return sceneRoot_->AddChild(std::move(tree)); }

SceneObject& World::Instantiate(const SceneObject& tmpl, SceneObject* parent, std::optional<Vec2> position,
                                float rotation) {
  CloneMap map;
  auto copy = tmpl.CloneTree(map);
  copy->SetName(tmpl.Name() + "(Clone)");
  for (auto& [from, to] : map.components) to->RemapRefs(map);
  SceneObject& target = parent ? *parent : *sceneRoot_;
  SceneObject* raw = copy.get();
  if (position) {
    // Place it in world space under its parent before its components are created.
    raw->parent_ = &target;
    raw->SetPosition(*position);
    raw->localRotation = rotation - target.Rotation();
    raw->parent_ = nullptr;
  }
  return target.AddChild(std::move(copy));
}

void World::Destroy(SceneObject& object) {
  if (object.pendingDestroy_ || object.destroyed_) return;
  object.pendingDestroy_ = true;
  destroyQueue_.push_back(object.weak_from_this());
}

SceneObject* World::Find(std::string_view name) {
  for (auto* root : {sceneRoot_.get(), keptRoot_.get()})
    for (auto& top : root->children_)
      if (SceneObject* f = top->FindInTree(name)) return f;
  return nullptr;
}

namespace {
SceneObject* findChain(SceneObject& from, const std::vector<std::string_view>& parts, size_t i) {
  if (i == parts.size()) return &from;
  for (size_t k = 0; k < from.ChildCount(); ++k) {
    SceneObject* c = from.Child(k);
    if (c->Name() == parts[i] && !c->IsDestroyed())
      if (SceneObject* f = findChain(*c, parts, i + 1)) return f;
  }
  return nullptr;
}
}  // namespace

SceneObject* World::FindByPath(std::string_view path) {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    if (slash > start) parts.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  if (parts.empty()) return nullptr;
  if (parts.size() == 1) {
    for (SceneObject* top : Roots())
      for (SceneObject* o : top->Descendants(true))
        if (o->Name() == parts[0]) return o;
    return nullptr;
  }
  for (auto* root : {sceneRoot_.get(), keptRoot_.get()})
    if (SceneObject* f = findChain(*root, parts, 0)) return f;
  return nullptr;
}

std::vector<SceneObject*> World::Roots() {
  std::vector<SceneObject*> out;
  for (auto* root : {sceneRoot_.get(), keptRoot_.get()})
    for (auto& top : root->children_) out.push_back(top.get());
  return out;
}

void World::PointerDown(SceneObject& object, const PointerEvent& ev) {
  auto comps = object.components_;
  for (auto& c : comps)
    if (c->rt_.created && !c->rt_.destroyed && c->enabled) c->OnPointerDown(ev);
}

void World::PointerUp(SceneObject& object, const PointerEvent& ev) {
  auto comps = object.components_;
  for (auto& c : comps)
    if (c->rt_.created && !c->rt_.destroyed && c->enabled) c->OnPointerUp(ev);
}

void World::KeyEvent(Key key, bool down) {
  if (closed_ || keys_.IsDown(key) == down) return;
  keys_.Set(key, down);
  Snapshot(true);
  auto comps = std::move(snapshot_);
  snapshot_.clear();
  for (auto& c : comps)
    if (c->rt_.started && c->enabled && !c->rt_.destroyed && c->owner_->ShownInHierarchy()) c->OnKey(key, down);
}

void World::Send(AppEvent event) {
  if (closed_) return;
  if (event == AppEvent::Pause) paused_ = true;
  if (event == AppEvent::Resume) paused_ = false;
  if (event == AppEvent::FocusLost || event == AppEvent::FocusGained) audio_.SetFocused(event == AppEvent::FocusGained);
  Snapshot(false);
  auto comps = std::move(snapshot_);
  snapshot_.clear();
  // Pausing and closing are save moments: every hook's writes land together or not at all.
  std::optional<SaveMoment> moment;
  if (event == AppEvent::Pause || event == AppEvent::Close) moment.emplace(*store_);
  for (auto& c : comps) {
    if (c->rt_.destroyed) continue;
    switch (event) {
      case AppEvent::Pause:
        c->OnPause();
        break;
      case AppEvent::Resume:
        c->OnResume();
        break;
      case AppEvent::FocusLost:
        c->OnFocusLost();
        break;
      case AppEvent::FocusGained:
        c->OnFocusGained();
        break;
      case AppEvent::Close:
        c->OnClose();
        break;
    }
  }
  if (event == AppEvent::Close) {
    closed_ = true;
    ClearScene(true);
  }
  moment.reset();
  if (event == AppEvent::Pause) store_->Checkpoint();
}

}  // namespace engine
