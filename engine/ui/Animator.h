#pragma once
// Animation controllers: named float parameters and triggers that drive a look.

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

/// Holds the parameters a drawing or a behaviour reads. A trigger stays set until it is
/// consumed (by whoever plays its animation) or reset.
class Animator : public Cloneable<Animator> {
 public:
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

 private:
  std::map<std::string, float, std::less<>> floats_;
  std::set<std::string, std::less<>> triggers_;
};

}  // namespace engine
