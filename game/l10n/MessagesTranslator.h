#pragma once
// The message table: texts other screens put into what they show, by index, in the
// player's language.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

/// One message in both languages.
class MensagensData {
 public:
  std::string en;
  std::string pt_br;

  template <class V>
  void Fields(V& v) {
    v("en", en);
    v("pt_br", pt_br);
  }
};

/// The message file: the position in data is the message index.
class MessageDataList {
 public:
  std::vector<MensagensData> data;

  template <class V>
  void Fields(V& v) {
    v("data", data);
  }
};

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
