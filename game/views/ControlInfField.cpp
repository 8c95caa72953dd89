#include "game/views/ControlInfField.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

engine::Ref<ControlInfField> ControlInfField::infField;

void ControlInfField::OnCreate() {
  if (infField.Get() && infField.Get() != this) return;
  infField = this;
  local = Object().GetComponent<engine::TextBase>();
}

void ControlInfField::OnDestroy() {
  if (infField.Get() == this) infField = {};
}

void ControlInfField::Post(const std::string& str) {
  if (ControlInfField* feed = infField.Get()) feed->ImprimirInf(str);
}

void ControlInfField::ImprimirInf(const std::string& str) {
  evenEvenOlderTexto = evenOlderTexto;
  evenOlderTexto = oldTexto;
  oldTexto = texto;
  texto = str;
  if (engine::TextBase* label = local.Get())
    label->text = evenEvenOlderTexto + "\r\n" + evenOlderTexto + "\r\n" + oldTexto + "\r\n" + texto;
  evenEvenOlderImpressao = evenOlderImpressao;
  evenOlderImpressao = oldImpressao;
  oldImpressao = impressao;
  impressao = GetWorld().GetClocks().FrameTime();
  algoImpresso = true;
}

void ControlInfField::OnUpdate() {
  if (!algoImpresso) return;
  const float now = GetWorld().GetClocks().FrameTime();
  // Each line by its own time; the label keeps showing them until the next post.
  if (impressao + 5 < now) texto = "";
  if (oldImpressao + 5 < now) oldTexto = "";
  if (evenOlderImpressao + 5 < now) evenOlderTexto = "";
  if (evenEvenOlderImpressao + 5 < now) evenEvenOlderTexto = "";
  if (texto.empty() && oldTexto.empty() && evenOlderTexto.empty() && evenEvenOlderTexto.empty()) algoImpresso = false;
}
