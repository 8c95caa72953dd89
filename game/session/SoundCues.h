#pragma once
// The sound of a scene: its music loop (crossfaded from the last scene's), the mute key
// (M), and the effects of what the game reports by its counters: ore mined, gold earned,
// a bar, a piece or a refined piece finished, a level gained. It only reads the record,
// so the rules stay as they are.

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

class SoundCues : public engine::Cloneable<SoundCues> {
 public:
  std::string music;  ///< the loop this scene plays

  void OnStart() override;
  void OnUpdate() override;
  void OnKey(engine::Key key, bool down) override;
  /// What it hears is others' doing, in frames of their own.
  double NextUpdateDue() const override { return kNotDue; }

 private:
  struct Counts {
    uint64_t ores = 0, gold = 0, bars = 0, pieces = 0, refined = 0;
    int32_t miningLvl = 0, smithingLvl = 0;
  };
  static bool Read(Counts& c);
  Counts last_;
  bool watching_ = false;
  bool welcomeShown_ = false;
};
