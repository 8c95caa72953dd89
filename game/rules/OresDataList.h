#pragma once
// The ore-names data file: one entry per ore, in code order (M0, M1, ...).

#include <vector>

#include "game/rules/OresInformation.h"

class OresDataList {
 public:
  std::vector<OresInformation> minerios;

  template <class V>
  void Fields(V& v) {
    v("minerios", minerios);
  }
};
