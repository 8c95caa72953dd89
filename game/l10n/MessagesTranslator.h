#pragma once
// The message table: texts other screens put into what they show, by index, in the
// player's language.

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "game/rules/TextTables.h"

class MessagesTranslator : public engine::Cloneable<MessagesTranslator> {
 public:
  /// The registered table (the first one created wins).
  static engine::Ref<MessagesTranslator> instance;

  std::string messegesJsonAsset;  // text of the message file
  MessageDataList mensagens;

  /// Message x in the current language, read from the player record at each call
  /// ("pt_br" reads Portuguese, anything else English); "" (and a warning in the log)
  /// for an index outside the table.
  std::string GetMessage(int32_t x) const;

  /// Registers and parses the table (unless mensagens was handed in filled); a second one
  /// removes its own scene object.
  void OnCreate() override;
};
