#pragma once
// Animation controllers: named float parameters and triggers that pick the sprite clip
// an object plays, with an event at the end of each clip.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Resources.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Sprite;

/// A run of pictures shown one after another at fps frames per second.
struct AnimationClip {
  std::string name;
  std::vector<PictureRef> frames;
  float fps = 8;
  bool loop = true;
  /// Seconds one pass of the clip takes.
  float Length() const { return fps > 0 ? static_cast<float>(frames.size()) / fps : 0; }
};

/// Picks a clip: by a trigger (played once, then back to the parameters' choice), or by
/// a float parameter above (or below) a threshold.
struct AnimationRule {
  enum class When { Trigger, Greater, Less };
  std::string clip;
  std::string parameter;
  When when = When::Greater;
  float threshold = 0;
};

/// Holds the parameters a drawing or a behaviour reads. A trigger stays set until it is
/// consumed (by a trigger rule of this animator, or by whoever reads it) or reset.
/// With clips, each frame it picks the clip: a trigger rule whose trigger is set starts
/// its clip (once through); otherwise the first float rule that holds, else the first
/// clip. The chosen frame goes to `sprite` (the object's own Sprite when unset). Each
/// pass through a clip that does not loop, and each lap of a looping one, ends with the
/// end-of-clip callbacks (name of the clip), after which a once-through clip gives way.
class Animator : public Cloneable<Animator> {
 public:
  std::vector<AnimationClip> clips;
  std::vector<AnimationRule> rules;
  Ref<Sprite> sprite;

  void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
  /// The parameter's value; 0 when never set.
  float GetFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
  }
  void SetTrigger(std::string_view name) { triggers_.insert(std::string(name)); }
  void ResetTrigger(std::string_view name) {
    if (auto it = triggers_.find(name); it != triggers_.end()) triggers_.erase(it);
  }
  bool IsTriggerSet(std::string_view name) const { return triggers_.find(name) != triggers_.end(); }
  /// True once per SetTrigger: clears the trigger when it was set.
  bool ConsumeTrigger(std::string_view name) {
    auto it = triggers_.find(name);
    if (it == triggers_.end()) return false;
    triggers_.erase(it);
    return true;
  }
  const std::map<std::string, float, std::less<>>& Floats() const { return floats_; }

  /// Adds a callback run when a clip ends (not copied with templates: add in OnCreate).
  void OnClipEnd(std::function<void(const std::string& clip)> callback) { ends_.list.push_back(std::move(callback)); }
  /// The clip playing; empty when there are no clips.
  const std::string& CurrentClip() const { return current_; }
  /// The frame of the current clip shown now.
  size_t CurrentFrame() const { return frame_; }
  /// Advances the clips by dt seconds (the frame loop calls it with the frame's step).
  void Tick(float dt);

  void RemapRefs(const CloneMap& map) override { sprite.Remap(map); }
  void OnUpdate() override;

 private:
  const AnimationClip* Find(std::string_view name) const;
  std::string Choose();
  void Show();

  struct Callbacks {
    std::vector<std::function<void(const std::string&)>> list;
    Callbacks() = default;
    Callbacks(const Callbacks&) {}
    Callbacks& operator=(const Callbacks&) { return *this; }
  };
  std::map<std::string, float, std::less<>> floats_;
  std::set<std::string, std::less<>> triggers_;
  Callbacks ends_;
  std::string current_;
  bool once_ = false;  // the current clip was started by a trigger
  bool finished_ = false;
  float time_ = 0;  // seconds into the current clip
  size_t frame_ = 0;
};

}  // namespace engine
