#include "game/views/ControlInfField.h"

#include <algorithm>
#include <utility>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/l10n/Retranslate.h"
#include "game/state/PlayerStats.h"

namespace {
std::string languageNow() {
  const PlayerStats* stats = PlayerStats::stats.Get();
  return stats ? stats->language : std::string("en");
}
}  // namespace

engine::Ref<ControlInfField> ControlInfField::infField;

void ControlInfField::OnCreate() {
  if (infField.Get() && infField.Get() != this) return;
  infField = this;
  local = Object().GetComponent<engine::TextBase>();
  language_ = languageNow();
}

void ControlInfField::OnDestroy() {
  if (infField.Get() == this) infField = {};
}

void ControlInfField::Post(const std::string& str) {
  if (ControlInfField* feed = infField.Get()) feed->ImprimirInf(str);
}

void ControlInfField::ImprimirInf(const std::string& str) {
  FollowLanguage();  // the older lines, in the language of the new one
  evenEvenOlderTexto = evenOlderTexto;
  evenOlderTexto = oldTexto;
  oldTexto = texto;
  texto = str;
  shown_[0] = evenEvenOlderTexto;
  shown_[1] = evenOlderTexto;
  shown_[2] = oldTexto;
  shown_[3] = texto;
  Redraw();
  evenEvenOlderImpressao = evenOlderImpressao;
  evenOlderImpressao = oldImpressao;
  oldImpressao = impressao;
  impressao = GetWorld().GetClocks().FrameTime();
  algoImpresso = true;
}

void ControlInfField::Redraw() {
  if (engine::TextBase* label = local.Get())
    label->text = shown_[0] + "\r\n" + shown_[1] + "\r\n" + shown_[2] + "\r\n" + shown_[3];
}

void ControlInfField::FollowLanguage() {
  const std::string now = languageNow();
  if (now == language_) return;
  for (std::string* line :
       {&texto, &oldTexto, &evenOlderTexto, &evenEvenOlderTexto, &shown_[0], &shown_[1], &shown_[2], &shown_[3]})
    *line = l10n::Retranslate(*line, language_, now);
  language_ = now;
  // Only a label that shows something is redrawn: an untouched feed keeps its scene text.
  if (!(shown_[0] + shown_[1] + shown_[2] + shown_[3]).empty()) Redraw();
}

double ControlInfField::NextUpdateDue() const {
  if (!algoImpresso) return kNotDue;
  // Each line goes 5 s after it came; with none left the flag drops on the next frame.
  double due = 0;
  for (const auto& [when, line] :
       {std::pair{impressao, &texto}, std::pair{oldImpressao, &oldTexto},
        std::pair{evenOlderImpressao, &evenOlderTexto}, std::pair{evenEvenOlderImpressao, &evenEvenOlderTexto}})
    if (!line->empty()) due = due == 0 ? when + 5.0 : std::min(due, when + 5.0);
  return due;
}

void ControlInfField::OnUpdate() {
  FollowLanguage();
  if (!algoImpresso) return;
  const float now = GetWorld().GetClocks().FrameTime();
  // Each line by its own time; the label keeps showing them until the next post.
  if (impressao + 5 < now) texto = "";
  if (oldImpressao + 5 < now) oldTexto = "";
  if (evenOlderImpressao + 5 < now) evenOlderTexto = "";
  if (evenEvenOlderImpressao + 5 < now) evenEvenOlderTexto = "";
  if (texto.empty() && oldTexto.empty() && evenOlderTexto.empty() && evenEvenOlderTexto.empty()) algoImpresso = false;
}
