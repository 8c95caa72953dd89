#pragma once
// Swaps the off-hand item and its skill button.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"

class Equipamento : public engine::Cloneable<Equipamento> {
 public:
  engine::ObjectRef mao2;                                     ///< the off-hand holder
  engine::ObjectRef skill2;                                   ///< where the off-hand's skill button goes
  engine::ObjectRef skill1, mao1;                             // assigned by the scene, not used
  std::vector<std::shared_ptr<engine::SceneObject>> skills;   ///< skill button templates
  std::vector<std::shared_ptr<engine::SceneObject>> escudos;  ///< off-hand item templates

  /// Puts the item named str in the off hand, with its skill button.
  void Equip2Mao(const std::string& str);
  /// Position in l of the last object whose name contains str; 0 when none does.
  static size_t FindIndexObjeto(const std::vector<std::shared_ptr<engine::SceneObject>>& l, const std::string& str);

  void RemapRefs(const engine::CloneMap& map) override {
    mao2.Remap(map);
    skill2.Remap(map);
    skill1.Remap(map);
    mao1.Remap(map);
  }
};
