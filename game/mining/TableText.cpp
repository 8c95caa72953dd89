/*
 * Shows a label-table entry on the object's text, which stays as it is when the table or entry is
 * missing.
 */
#include "game/mining/TableText.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/l10n/UiTranslator.h"

void TableText::Refresh() {
  const UiTranslator* table = UiTranslator::translator.Get();
  auto* t = Object().GetComponent<engine::TextBase>();
  if (!table || !t) return;
  if (std::string text = table->GetMessage(index); !text.empty()) t->text = std::move(text);
}
