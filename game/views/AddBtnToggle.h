#pragma once
// The fourteen level-up buttons placed in the scene: at start, and after a reset, each
// price label shows the price from the level its attribute's level text shows.

#include <array>
#include <map>
#include <string>

#include "engine/scene/SceneObject.h"

class AddBtnToggle : public engine::Cloneable<AddBtnToggle> {
 public:
  /// The live one (the first one created wins).
  static engine::Ref<AddBtnToggle> instance;

  std::array<std::string, 7> btns;
  std::array<std::string, 14> btnsNames;
  std::map<std::string, engine::ObjectRef> todosAddBtn;
  std::map<std::string, engine::ObjectRef> levelTexts;  ///< scene name -> level text

  /// Rewrites the fourteen price labels from the level texts (a level text that does not
  /// show a decimal integer leaves its two labels as they are).
  void ResetValues();

  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;
  void RemapRefs(const engine::CloneMap& map) override;
};
