#pragma once
// The label table: the fixed labels of the screens, each label bound to one entry by its
// position in objetosATraduzir.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "game/rules/TextTables.h"

class UiTranslator : public engine::Cloneable<UiTranslator> {
 public:
  /// The registered table (the first one created wins).
  static engine::Ref<UiTranslator> translator;

  std::string languagesJsonAsset;  // text of the label file
  /// The label at position i shows entry i; empty slots are allowed.
  std::vector<engine::Ref<engine::TextBase>> objetosATraduzir;
  DataList objetos;

  /// Label x in the current language (read from the player record at each call); ""
  /// (and a warning in the log) for an index outside the table.
  std::string GetMessage(int32_t x) const;
  /// Re-labels objetosATraduzir in language s; an empty entry shows
  /// "error loading translation", labels past the table's end keep their text.
  void SetLanguage(const std::string& s);

  /// Registers and parses the table (unless objetos was handed in filled); a second one
  /// removes its own scene object.
  void OnCreate() override;
  void RemapRefs(const engine::CloneMap& map) override;
};
