#include "game/mining/GoldRateText.h"

#include <vector>

#include "engine/scene/World.h"
#include "game/mining/ManageActions.h"
#include "game/rules/DefinicoesGerais.h"

namespace {
// The deposits' workers under root: each slot box of the deposit list holds its panel, so
// the list's boxes are looked at rather than everything every panel holds.
std::vector<const ManageActions*> workersUnder(engine::SceneObject& root) {
  std::vector<const ManageActions*> out;
  engine::SceneObject* list = root.Name() == "DepositList" ? &root : root.FindInTree("DepositList");
  if (!list) {
    for (const ManageActions* w : root.GetComponentsInTree<ManageActions>()) out.push_back(w);
    return out;
  }
  for (size_t i = 0; i < list->ChildCount(); ++i) {
    engine::SceneObject& box = *list->Child(i);
    for (size_t j = 0; j < box.ChildCount(); ++j)
      if (const auto* w = box.Child(j)->GetComponent<ManageActions>()) out.push_back(w);
  }
  return out;
}
}  // namespace

int64_t GoldRateText::Rate() const {
  engine::SceneObject* list = deposits.Get();
  if (!list) return 0;
  int64_t sum = 0;
  for (const ManageActions* w : workersUnder(*list))
    if (w->doingAction && w->autoSell && w->gps > 0) sum = w->gps > INT64_MAX - sum ? INT64_MAX : sum + w->gps;
  return sum;
}

void GoldRateText::OnUpdate() {
  const float now = GetWorld().GetClocks().FrameTime();
  if (now < next_) return;
  next_ = now + kEvery;
  engine::TextBase* t = text.Get();
  if (!t) return;
  const int64_t rate = Rate();
  std::string shown = rate > 0 ? "+" + DefinicoesGerais::FromatNumberToString(static_cast<uint64_t>(rate)) + "/s" : "";
  if (t->text != shown) t->text = std::move(shown);
}
