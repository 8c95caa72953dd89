/*
 * Turns button presses and keys into one open screen. Tabs, sub-tabs and number keys all end in
 * OpenSubTab, and settings in OpenSettings; both record the new state, set the sub-tab strips,
 * have OpenClosePanels switch holders and then repaint the buttons. While settings are open
 * openTab_ is -1 and lastTab_ still holds the tab to return to.
 */
#include "game/scenes/MainNavigation.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rules/Messages.h"
#include "game/session/Player.h"
#include "game/views/SceneKit.h"

namespace {
// Dark text goes on the accent colour and dim text on the dark panel. Only the button's own image
// is tinted, so a tab's icon keeps its colour.
void paint(engine::SceneObject* button, bool on) {
  if (!button) return;
  if (auto* img = button->GetComponent<engine::Image>()) img->color = on ? kit::kAccent : kit::kPanelDark;
  for (auto* t : button->GetComponentsInTree<engine::Text>()) t->color = on ? kit::kBackground : kit::kTextDim;
}
}  // namespace

engine::Ref<MainNavigation> MainNavigation::instance;

bool MainNavigation::Started() const {
  Player* p = Player::instance.Get();
  return p && p->gameStarted;
}

// The buttons and tabs must be filled in before this runs, as a button missing here gets no
// handler. Handlers keep their indexes by value, so tabs must not be reordered afterwards.
void MainNavigation::OnCreate() {
  if (!instance) instance = this;
  if (auto* b = settingsButton.Get())
    if (auto* button = b->GetComponent<engine::Button>()) button->OnRelease([this] { OpenSettings(); });
  for (size_t t = 0; t < tabs.size(); ++t) {
    if (auto* b = tabs[t].button.Get())
      if (auto* button = b->GetComponent<engine::Button>()) {
        button->sound = "tab";
        button->OnRelease([this, t] { OpenTab(t); });
      }
    for (size_t s = 0; s < tabs[t].subTabs.size(); ++s)
      if (auto* b = tabs[t].subTabs[s].button.Get())
        if (auto* button = b->GetComponent<engine::Button>()) {
          button->sound = "tab";
          button->OnRelease([this, t, s] { OpenSubTab(t, s); });
        }
  }
  Highlight();
}

void MainNavigation::OpenTab(size_t index) {
  if (index >= tabs.size()) return;
  OpenSubTab(index, tabs[index].chosen);
}

// Everything is checked before anything changes, so a refused call leaves the open screen, the
// remembered sub-tab and the highlight as they were.
void MainNavigation::OpenSubTab(size_t index, size_t sub) {
  if (!Started() || index >= tabs.size() || sub >= tabs[index].subTabs.size()) return;
  Tab& tab = tabs[index];
  engine::SceneObject* holder = tab.subTabs[sub].holder.Get();
  OpenClosePanels* switcher = panels.Get();
  if (!holder || !switcher) return;
  tab.chosen = sub;
  openTab_ = static_cast<int>(index);
  lastTab_ = index;
  // A tab without a strip is skipped, so opening one hides the strips of all the others.
  for (size_t t = 0; t < tabs.size(); ++t)
    if (auto* strip = tabs[t].subTabStrip.Get()) strip->SetShown(t == index);
  switcher->CloseAllToOpenNew(*holder);
  Highlight();
}

void MainNavigation::OpenSettings() {
  engine::SceneObject* holder = settingsHolder.Get();
  OpenClosePanels* switcher = panels.Get();
  if (!Started() || !holder || !switcher) return;
  // lastTab_ is left alone: if settings are opened from tab 2, Back finds -1 here and opens tab 2
  // again at its chosen sub-tab.
  openTab_ = -1;
  for (auto& tab : tabs)
    if (auto* strip = tab.subTabStrip.Get()) strip->SetShown(false);
  switcher->CloseAllToOpenNew(*holder);
  Highlight();
}

void MainNavigation::Back() {
  if (!Started()) return;
  if (engine::SceneObject* layer = overlays.Get()) {
    // Later children lie on top, so the search runs from the end, and one call closes at most one
    // panel. Testing i before lowering it keeps the unsigned count from wrapping at zero, also
    // when the layer is empty.
    for (size_t i = layer->ChildCount(); i-- > 0;) {
      engine::SceneObject* top = layer->Child(i);
      if (!top->Shown() || top->PendingDestroy()) continue;
      // Layers that let the pointer through (rising gains, a passing popup) are no panel.
      const auto* image = top->GetComponent<engine::Image>();
      if (!image || !image->blocksPointer) continue;
      // A panel that knows how to close itself (a confirmation cancels) answers "Dismiss".
      if (engine::Broadcast(*top, msg::Dismiss) == 0) top->SetShown(false);
      return;
    }
  }
  if (openTab_ < 0)
    OpenTab(lastTab_);
  else
    OpenSettings();
}

void MainNavigation::OnKey(engine::Key key, bool down) {
  if (!down) return;
  switch (key) {
    case engine::Key::Num1:
      OpenTab(0);
      break;
    case engine::Key::Num2:
      OpenTab(1);
      break;
    case engine::Key::Num3:
      OpenTab(2);
      break;
    case engine::Key::Num4:
      OpenTab(3);
      break;
    case engine::Key::Num5:
      OpenTab(4);
      break;
    case engine::Key::Escape:
      Back();
      break;
    default:
      break;
  }
}

// With openTab_ at -1 no index matches, so all tabs go dim. Sub-tabs are painted by their own
// tab's choice, even in tabs that are not open.
void MainNavigation::Highlight() {
  for (size_t t = 0; t < tabs.size(); ++t) {
    paint(tabs[t].button.Get(), static_cast<int>(t) == openTab_);
    for (size_t s = 0; s < tabs[t].subTabs.size(); ++s) paint(tabs[t].subTabs[s].button.Get(), s == tabs[t].chosen);
  }
}

// A ref added to this class or its structs needs a line here too, or a cloned navigation would
// keep pointing at the objects of the one it was copied from.
void MainNavigation::RemapRefs(const engine::CloneMap& map) {
  panels.Remap(map);
  settingsHolder.Remap(map);
  settingsButton.Remap(map);
  overlays.Remap(map);
  for (auto& tab : tabs) {
    tab.button.Remap(map);
    tab.subTabStrip.Remap(map);
    for (auto& s : tab.subTabs) {
      s.button.Remap(map);
      s.holder.Remap(map);
    }
  }
}
