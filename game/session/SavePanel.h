#pragma once
// The saved game's own panel, opened from the settings: the save copied out as one line of
// text (to the clipboard and to a file beside the store), a save text pasted in (checked whole,
// then put in place of the game after a confirmation, the game in play kept as a backup),
// and the rolling backups, each restorable after a confirmation.

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

class SavePanel : public engine::Cloneable<SavePanel> {
 public:
  static constexpr const char* kName = "SavePanel";
  /// The live panel (the first one created wins).
  static engine::Ref<SavePanel> instance;

  engine::Ref<engine::TextBase> status;  ///< what the last export or import did
  /// A backup's row: when it was taken and what it holds.
  struct Row {
    engine::ObjectRef row;
    engine::Ref<engine::TextBase> when, what;
  };
  std::vector<Row> rows;        ///< one backup row each, newest first
  engine::ObjectRef noBackups;  ///< said while there are none

  void Open();
  void Close();
  /// Copies the save text and writes it beside the store; says where.
  void Export();
  /// Checks the clipboard's text and, when it is a save, asks before it replaces the game.
  void Import();
  /// Asks, then restores backup n (1 = newest).
  void Restore(int n);
  /// Rewrites the backup rows.
  void Refresh();

  void OnCreate() override;
  void OnShow() override { Refresh(); }
  void OnDestroy() override;
  void RemapRefs(const engine::CloneMap& map) override;

 private:
  void Say(const std::string& text);
};
