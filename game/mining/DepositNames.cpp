// What other screens keep by name follows a language switch: the deposits' records and the
// titles of their panels, the rows of the forging list.

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/ui/Text.h"
#include "game/l10n/LanguageSwitch.h"
#include "game/mining/ManageActionBoxes.h"
#include "game/mining/ManageActions.h"

namespace {

// The workers the manager holds that sit in list's tree, in the list's tree order: the walk
// of a long list costs more than the start places, and the manager knows its workers.
// Where it holds none (a list filled by other means) the list is walked.
std::vector<const ManageActions*> workersInTreeOrder(const ManageActionBoxes& boxes, engine::SceneObject& list) {
  std::vector<const ManageActions*> held = boxes.Workers();
  if (held.empty()) {
    std::vector<const ManageActions*> walked;
    for (ManageActions* w : list.GetComponentsInTree<ManageActions>()) walked.push_back(w);
    return walked;
  }
  // A slot box's place in the list, found once for all (a search per worker is quadratic).
  std::unordered_map<const engine::SceneObject*, size_t> slotAt;
  slotAt.reserve(list.ChildCount());
  for (size_t i = 0; i < list.ChildCount(); ++i) slotAt.emplace(list.Child(i), i);
  // Where the tree walk meets a worker: the places of its object's line from the list down
  // (an object before what is under it), then the worker's place among its components.
  struct Keyed {
    std::vector<size_t> path;
    size_t component = 0;
    const ManageActions* worker = nullptr;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(held.size());
  for (const ManageActions* w : held) {
    const engine::SceneObject& own = w->Object();
    Keyed k{{}, 0, w};
    const engine::SceneObject* o = &own;
    for (; o && o != &list; o = o->Parent()) k.path.push_back(o->Parent() == &list ? slotAt.at(o) : o->SiblingIndex());
    if (!o) continue;  // no longer in the list
    std::reverse(k.path.begin(), k.path.end());
    const auto& cs = own.Components();
    for (size_t i = 0; i < cs.size(); ++i)
      if (cs[i].get() == w) k.component = i;
    keyed.push_back(std::move(k));
  }
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
    return a.path != b.path ? a.path < b.path : a.component < b.component;
  });
  std::vector<const ManageActions*> out;
  out.reserve(keyed.size());
  for (const Keyed& k : keyed) out.push_back(k.worker);
  return out;
}

}  // namespace

namespace LanguageSwitch {

void RenameDeposits(ManageActionBoxes& boxes) {
  for (IndividualActionStats& r : boxes.actionStats.actionsDisponiveis)
    if (std::string now = NameOf(r.oreKey, 0); !now.empty()) r.nome = std::move(now);
  engine::SceneObject* list = boxes.actionPanel.Get();
  if (!list) return;
  for (const ManageActions* worker : workersInTreeOrder(boxes, *list)) {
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
