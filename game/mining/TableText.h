#pragma once
// A fixed caption of a panel that is copied from a template (a deposit, a box, the close
// panel): it shows its label-table entry in the player's language when the copy starts and
// each time it is shown again (coming back from the settings after a change of language).
// The label table's own binding re-labels one text per entry, which copies cannot share.

#include "engine/scene/Component.h"

class TableText : public engine::Cloneable<TableText> {
 public:
  int index = 0;

  void OnStart() override { Refresh(); }
  void OnShow() override { Refresh(); }
  void Refresh();
};
