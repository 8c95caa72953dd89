#pragma once
// The real game scene, started, with helpers to open a screen and read its rows.

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/views/OpenClosePanels.h"
#include "tests/session/SessionFixture.h"

class SmithyFixture : public SessionFixture {
 protected:
  /// Presses start (with the record as the test set it) and runs the first frames.
  void Start() {
    PressStart();
    world.Step(0.25);
    world.Step(0.25);
  }
  /// Shows one holder, as its tab does (the others are hidden).
  void Open(const char* holder) {
    engine::SceneObject* panels = world.Find("MainParentPanels");
    ASSERT_NE(panels, nullptr);
    panels->GetComponent<OpenClosePanels>()->CloseAllToOpenNew(*world.Find(holder));
    world.Step(0.25);
  }
  /// Hides every holder (as another tab would), then shows holder again.
  void Reopen(const char* holder) {
    Open("MiningHolder");
    Open(holder);
  }
  /// Names of the rows of a list, in order, leaving out those removed this frame.
  std::vector<std::string> Rows(const char* list) {
    std::vector<std::string> out;
    engine::SceneObject* l = world.Find(list);
    for (size_t i = 0; l && i < l->ChildCount(); ++i)
      if (!l->Child(i)->PendingDestroy()) out.push_back(l->Child(i)->Name());
    return out;
  }
  void Click(engine::SceneObject* o) {
    ASSERT_NE(o, nullptr);
    world.PointerDown(*o);
    world.PointerUp(*o);
  }
  std::string TextOf(engine::SceneObject* in, const std::string& name) {
    engine::SceneObject* o = in ? in->FindInTree(name) : nullptr;
    auto* t = o ? o->GetComponent<engine::TextBase>() : nullptr;
    return t ? t->text : "(no text " + name + ")";
  }
  /// Copies of a template shown in a main panel, leaving out those removed this frame.
  std::vector<engine::SceneObject*> Shown(const char* mainPanel, const std::string& copyName) {
    std::vector<engine::SceneObject*> out;
    engine::SceneObject* p = world.Find(mainPanel);
    for (size_t i = 0; p && i < p->ChildCount(); ++i)
      if (p->Child(i)->Name() == copyName && !p->Child(i)->PendingDestroy()) out.push_back(p->Child(i));
    return out;
  }
  void Add(const std::string& nome, int64_t q, const std::string& key, const std::string& tipo, int32_t m = 0) {
    inventario().addItem(nome, q, key, tipo, m);
  }
};
