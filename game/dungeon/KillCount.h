#pragma once
// The kills of this visit to the dungeon, on a label ("Kills: 3").

#include "engine/ui/Text.h"

class KillCount : public engine::Cloneable<KillCount> {
 public:
  engine::Ref<engine::TextBase> text;
  int label = 0;  ///< the label-table entry that captions the number

  void RemapRefs(const engine::CloneMap& map) override { text.Remap(map); }
  void OnStart() override { Write(); }
  void OnUpdate() override;

 private:
  void Write();
  int written_ = -1;
};
