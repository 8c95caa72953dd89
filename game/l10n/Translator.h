#pragma once
// A label that follows the language by itself: it shows its label-table entry and shows it
// again whenever the player's language code changes, however it was changed.

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

class Translator : public engine::Cloneable<Translator> {
 public:
  engine::Ref<engine::TextBase> itself;
  int32_t location = 0;  ///< label-table entry
  std::string currentLanguage;

  void OnCreate() override;
  void OnUpdate() override;
  double NextUpdateDue() const override { return kNotDue; }  // follows the language
  void RemapRefs(const engine::CloneMap& map) override { itself.Remap(map); }

 private:
  void Write();
};
