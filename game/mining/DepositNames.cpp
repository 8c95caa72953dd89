// What other screens keep by name follows a language switch: the deposits' records and the
// titles of their panels, the rows of the forging list.

#include <vector>

#include "engine/ui/Text.h"
#include "game/l10n/LanguageSwitch.h"
#include "game/mining/ManageActionBoxes.h"
#include "game/mining/ManageActions.h"

namespace {

// The workers the manager holds that still sit in list's tree: the walk of a long list costs
// more than the start places, and the manager knows its workers. Each title follows its own
// worker, so their order does not matter. Where it holds none (a list filled by other
// means) the list is walked.
std::vector<const ManageActions*> workersIn(const ManageActionBoxes& boxes, engine::SceneObject& list) {
  std::vector<const ManageActions*> out = boxes.Workers();
  if (out.empty()) {
    for (ManageActions* w : list.GetComponentsInTree<ManageActions>()) out.push_back(w);
    return out;
  }
  std::erase_if(out, [&](const ManageActions* w) {
    const engine::SceneObject* o = &w->Object();
    while (o && o != &list) o = o->Parent();
    return o == nullptr;  // no longer in the list
  });
  return out;
}

}  // namespace

namespace LanguageSwitch {

void RenameDeposits(ManageActionBoxes& boxes) {
  for (IndividualActionStats& r : boxes.actionStats.actionsDisponiveis)
    if (std::string now = NameOf(r.oreKey, 0); !now.empty()) r.nome = std::move(now);
  engine::SceneObject* list = boxes.actionPanel.Get();
  if (!list) return;
  for (const ManageActions* worker : workersIn(boxes, *list)) {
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
