#pragma once
// The real game scene with deposits: records stored before the start, the slot manager,
// the workers and the boxes of the deposit list.

#include <string>
#include <vector>

#include "engine/storage/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/mining/ActionStats.h"
#include "game/mining/ManageActionBoxes.h"
#include "game/mining/ManageActions.h"
#include "tests/session/SessionFixture.h"

class MiningFixture : public SessionFixture {
 protected:
  /// A copper deposit record.
  static IndividualActionStats Copper(std::string code, int64_t qtd, float dif = 1, float mxp = 1) {
    return IndividualActionStats(std::move(code), "M0", "Copper", qtd, dif, mxp);
  }
  /// A new game scene on an empty store, as for the next case of a table.
  void Fresh() {
    world.LoadSceneNow("MainScene");
    world.SetStore(engine::OpenMemoryStore());
    world.Step(0.25);
  }
  /// Stores records, sets the slot count, presses start and lets the copies start.
  void StartWith(const std::vector<IndividualActionStats>& records, int32_t slots = 1) {
    if (!records.empty()) store().SetString("actionStats", ActionStats::ToStoredText(records));
    store().SetString("jsonStats", R"({"quantidadeDeActionSlots":)" + std::to_string(slots) + R"(,"lastUpdate":"20"})");
    PressStart();
    world.Step(1.0 / 64);
  }
  ManageActionBoxes& manager() { return *world.Find("DepositArea")->GetComponent<ManageActionBoxes>(); }
  engine::SceneObject& list() { return *world.Find("DepositList"); }
  std::vector<IndividualActionStats>& records() { return manager().actionStats.actionsDisponiveis; }
  /// The live (not removed) workers, in list order.
  std::vector<ManageActions*> workers() {
    std::vector<ManageActions*> out;
    for (ManageActions* w : list().GetComponentsInTree<ManageActions>())
      if (!w->Object().PendingDestroy()) out.push_back(w);
    return out;
  }
  /// What each box holds, in list order: "deposit", "research", "buy" or "" (names of
  /// pending removals left out).
  std::vector<std::string> Boxes() {
    std::vector<std::string> out;
    for (size_t i = 0; i < list().ChildCount(); ++i) {
      engine::SceneObject* box = list().Child(i);
      if (box->PendingDestroy()) continue;
      std::string kind;
      for (size_t j = 0; j < box->ChildCount(); ++j) {
        engine::SceneObject* c = box->Child(j);
        if (c->PendingDestroy()) continue;
        if (c->GetComponent<ManageActions>())
          kind = "deposit";
        else if (c->Name() == "ResearchBox")
          kind = "research";
        else if (c->Name() == "BuyBox")
          kind = "buy";
      }
      out.push_back(kind);
    }
    return out;
  }
  void Click(engine::SceneObject& o) { o.GetComponent<engine::Button>()->Click(); }
  std::string TextOf(engine::SceneObject& o) { return o.GetComponentInTree<engine::TextBase>()->text; }
};
