/*
 * Picks a sprite clip from triggers and float parameters, advances it and puts its picture on a
 * Sprite. OnUpdate passes the frame's step to Tick, which asks Choose for a clip, moves time_ and
 * frame_, and calls Show. Choose sets once_ for a triggered clip, and Tick clears it at the end so
 * the float rules apply again.
 */
#include "engine/ui/Animator.h"

#include <cmath>

#include "engine/scene/World.h"
#include "engine/ui/Sprite.h"

namespace engine {

const AnimationClip* Animator::Find(std::string_view name) const {
  for (const AnimationClip& c : clips)
    if (c.name == name) return &c;
  return nullptr;
}

std::string Animator::Choose() {
  // Find comes before ConsumeTrigger, so a rule naming a missing clip leaves its trigger set.
  for (const AnimationRule& r : rules)
    if (r.when == AnimationRule::When::Trigger && Find(r.clip) && ConsumeTrigger(r.parameter)) {
      once_ = true;
      return r.clip;
    }
  if (once_ && Find(current_)) return current_;  // a triggered clip plays to its end
  once_ = false;
  for (const AnimationRule& r : rules) {
    const float v = GetFloat(r.parameter);
    if ((r.when == AnimationRule::When::Greater && v > r.threshold) ||
        (r.when == AnimationRule::When::Less && v < r.threshold))
      if (Find(r.clip)) return r.clip;
  }
  return clips.empty() ? std::string() : clips.front().name;
}

void Animator::Tick(float dt) {
  if (clips.empty()) return;
  const bool wasOnce = once_;
  std::string next = Choose();
  // The second test restarts a clip that is already current when a trigger newly picks it.
  if (next != current_ || (once_ && !wasOnce)) {
    current_ = std::move(next);
    time_ = 0;
    frame_ = 0;
    finished_ = false;
    Show();
    return;  // a new clip shows its first frame for a whole frame
  }
  const AnimationClip* clip = Find(current_);
  if (!clip || clip->frames.empty() || clip->fps <= 0 || finished_) return;
  time_ += dt;
  const float length = clip->Length();
  if (time_ >= length) {
    const std::string ended = current_;
    if (clip->loop && !once_) {
      time_ = std::fmod(time_, length);
    } else {
      time_ = length;
      once_ = false;
      finished_ = true;  // a clip played once holds its last frame
    }
    // At the very end time_ * fps equals the frame count, e.g. 0.5 s * 8 = 4 for four frames, so
    // the index is held at 3.
    frame_ = std::min(clip->frames.size() - 1, static_cast<size_t>(time_ * clip->fps));
    Show();
    auto callbacks = ends_.list;
    for (auto& cb : callbacks) cb(ended);
    return;
  }
  frame_ = std::min(clip->frames.size() - 1, static_cast<size_t>(time_ * clip->fps));
  Show();
}

void Animator::Show() {
  const AnimationClip* clip = Find(current_);
  if (!clip || clip->frames.empty()) return;
  Sprite* s = sprite.Get();
  if (!s) s = Object().GetComponent<Sprite>();
  if (s) s->picture = clip->frames[std::min(frame_, clip->frames.size() - 1)];
}

void Animator::OnUpdate() { Tick(GetWorld().GetClocks().DeltaTime()); }

}  // namespace engine
