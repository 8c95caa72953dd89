#pragma once
// The information feed: four lines, the newest at the bottom. A posted line pushes the
// older ones up and expires 5 seconds after it was posted; an expired line leaves the
// display at the next post (expiry itself does not redraw). After a language switch the
// lines, shown and kept, are put into the new language.

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

class ControlInfField : public engine::Cloneable<ControlInfField> {
 public:
  /// The live feed (the first one created wins); others post through it.
  static engine::Ref<ControlInfField> infField;

  engine::Ref<engine::TextBase> local;
  std::string texto, oldTexto, evenOlderTexto, evenEvenOlderTexto;  // newest first
  float impressao = 0, oldImpressao = 0, evenOlderImpressao = 0, evenEvenOlderImpressao = 0;
  bool algoImpresso = false;

  /// Posts one line.
  void ImprimirInf(const std::string& str);

  /// Posts through the live feed, when there is one.
  static void Post(const std::string& str);

  void OnCreate() override;
  void OnUpdate() override;
  double NextUpdateDue() const override;
  void OnDestroy() override;
  void RemapRefs(const engine::CloneMap& map) override { local.Remap(map); }

 private:
  void Redraw();
  void FollowLanguage();
  std::string shown_[4];  // what the label shows, oldest first (expired lines stay until a post)
  std::string language_;  // the language the lines are written in
};
