#pragma once
// The main screen's navigation: the five tabs and their sub-tabs, the settings button,
// and the desktop keys (1-5 open the tabs; Esc closes the top panel or opens settings).
// Nothing answers until the game has started.

#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/views/OpenClosePanels.h"

class MainNavigation : public engine::Cloneable<MainNavigation> {
 public:
  struct SubTab {
    engine::ObjectRef button;
    engine::ObjectRef holder;
  };
  struct Tab {
    engine::ObjectRef button;
    engine::ObjectRef subTabStrip;  ///< the row of sub-tabs; empty for a tab with one screen
    std::vector<SubTab> subTabs;    ///< one entry (no button) for a tab with one screen
    size_t chosen = 0;              ///< the sub-tab shown when the tab is opened again
  };

  /// The live navigation (the first one created wins).
  static engine::Ref<MainNavigation> instance;

  engine::Ref<OpenClosePanels> panels;
  engine::ObjectRef settingsButton;  ///< the header's button that opens settings
  std::vector<Tab> tabs;
  engine::ObjectRef settingsHolder;
  engine::ObjectRef overlays;  ///< panels over everything: Esc dismisses the top shown one

  /// Opens tab index (0 = Mine ... 4 = Map) at its chosen sub-tab.
  void OpenTab(size_t index);
  /// Opens sub-tab sub of tab index.
  void OpenSubTab(size_t index, size_t sub);
  void OpenSettings();
  /// Esc: dismisses the top overlay, else closes settings, else opens settings.
  void Back();
  /// The open tab, or -1 while settings are open.
  int OpenTabIndex() const { return openTab_; }

  void OnCreate() override;
  void OnKey(engine::Key key, bool down) override;
  void RemapRefs(const engine::CloneMap& map) override;

 private:
  bool Started() const;
  void Highlight();
  int openTab_ = 0;
  size_t lastTab_ = 0;
};
