#pragma once
// One entry of the ore-names data file: the ore's name in both languages and its tint.

#include <string>
#include <vector>

class OresInformation {
 public:
  std::string en;
  std::string pt_br;
  std::vector<float> color;  // red, green, blue in 0..1; further elements are ignored

  template <class V>
  void Fields(V& v) {
    v("en", en);
    v("pt_br", pt_br);
    v("color", color);
  }
};
