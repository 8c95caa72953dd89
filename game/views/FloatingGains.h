#pragma once
// Gains that rise where they were earned: "+12" in gold's colour, "+5 xp" beside it, over a
// deposit card or the action bar. Gains at one place within a moment of each other are
// merged into the label already rising there. They let the pointer through.

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

class FloatingGains : public engine::Cloneable<FloatingGains> {
 public:
  /// The live layer (the first one created wins).
  static engine::Ref<FloatingGains> instance;
  /// Seconds a gain stays up; gains at one place closer than kMerge join the one rising.
  static constexpr float kLife = 1.4f;
  static constexpr float kMerge = 0.7f;
  static constexpr float kRise = 36;  ///< pixels over its life
  static constexpr size_t kMaxShown = 24;

  /// Shows gold and xp (either may be 0) over where; nothing while where is hidden or
  /// scrolled out of its list's view (engine::InView).
  static void Show(engine::SceneObject& where, uint64_t gold, uint64_t xp);

  void OnCreate() override;
  void OnUpdate() override;
  double NextUpdateDue() const override { return gains_.empty() ? kNotDue : 0; }  // they rise every frame
  void OnDestroy() override;
  void RemapRefs(const engine::CloneMap& map) override;

 private:
  struct Gain {
    engine::ObjectRef label;
    engine::ObjectRef anchor;
    bool xp = false;
    uint64_t amount = 0;
    float born = 0;
    float x = 0, y = 0;
  };
  void Add(engine::SceneObject& where, bool xp, uint64_t amount);
  std::vector<Gain> gains_;
};
