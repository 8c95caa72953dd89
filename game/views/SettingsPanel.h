#pragma once
// The settings screen's behaviour: the language and banner choices (the chosen one lit),
// the games-service line, and the list of damaged saves kept aside, read each time the
// screen opens.

#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"

class SettingsPanel : public engine::Cloneable<SettingsPanel> {
 public:
  engine::ObjectRef english, portuguese;  ///< language buttons
  engine::ObjectRef bannerOn, bannerOff;  ///< banner buttons
  engine::ObjectRef signInHint;           ///< shown until signed in, unless an attempt failed
  engine::ObjectRef signInFailed;         ///< the note of a failed attempt
  engine::Ref<engine::TextBase> signedInAs;
  engine::ObjectRef keptAsideList;  ///< the hint and the files, shown when there are any
  engine::Ref<engine::TextBase> keptAside;
  engine::ObjectRef keptAsideNone;  ///< shown when nothing was kept aside

  /// The language buttons: the full switch (it stops the running action).
  void ChooseLanguage(const std::string& code);
  void ChooseBanner(bool shown);
  /// Reads the kept-aside files again.
  void RefreshKeptAside();

  void OnCreate() override;
  void OnStart() override { RefreshKeptAside(); }
  void OnShow() override {
    RefreshKeptAside();
    Light();
  }
  void OnUpdate() override;
  double NextUpdateDue() const override { return kNotDue; }  // follows the settings
  void RemapRefs(const engine::CloneMap& map) override;

 private:
  void Light();
  std::string lastLanguage_;
  int lastBanner_ = -1;
  std::string lastPlayer_ = "?";
};
