// What other screens keep by name follows a language switch: the deposits' records and the
// titles of their panels, the rows of the forging list.

#include "engine/ui/Text.h"
#include "game/l10n/LanguageSwitch.h"
#include "game/mining/ManageActionBoxes.h"
#include "game/mining/ManageActions.h"

namespace LanguageSwitch {

void RenameDeposits(ManageActionBoxes& boxes) {
  for (IndividualActionStats& r : boxes.actionStats.actionsDisponiveis)
    if (std::string now = NameOf(r.oreKey, 0); !now.empty()) r.nome = std::move(now);
  engine::SceneObject* list = boxes.actionPanel.Get();
  if (!list) return;
  for (ManageActions* worker : list->GetComponentsInTree<ManageActions>()) {
    const std::string now = NameOf(worker->oreKey, 0);
    engine::TextBase* title = worker->title.Get();
    if (title && !now.empty()) title->text = now;
  }
}

void RenameRows(const std::map<std::string, engine::ObjectRef>& rows) {
  for (const auto& [code, ref] : rows) {
    engine::SceneObject* row = ref.Get();
    const std::string now = NameOf(code, 0);
    if (!row || now.empty()) continue;
    if (auto* name = row->GetComponentInTree<engine::TextBase>()) name->text = now;
  }
}

}  // namespace LanguageSwitch
