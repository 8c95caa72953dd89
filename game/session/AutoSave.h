#pragma once
// Saves the game every 30 seconds of play, so that a crash, a power cut or a killed process
// loses at most the last half minute. An autosave is the same save moment as a pause: every
// component that saves answers the message "SaveMoment", and their writes land as one
// transaction. Nothing is written before the game has started. The stored game also becomes
// a backup generation once per start and then every 10 minutes of play (one that could not
// be written is tried again at the next save).

#include "engine/scene/Component.h"

class AutoSave : public engine::Cloneable<AutoSave> {
 public:
  /// Seconds of play between two saves.
  static constexpr double kInterval = 30;

  /// Runs one save moment now in world: the "SaveMoment" message to every top-level object,
  /// inside one store transaction.
  static void SaveNow(engine::World& world);

  void OnUpdate() override;
  double NextUpdateDue() const override;

 private:
  double due_ = -1;        // frame-clock time of the next save; set once the game has started
  double backupDue_ = -1;  // frame-clock time of the next backup generation
};
