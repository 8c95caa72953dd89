#include "game/rules/JsonReference.h"

#include "engine/scene/World.h"

engine::Ref<JsonReference> JsonReference::instance;

void JsonReference::OnCreate() {
  if (JsonReference* live = instance.Get(); live && live != this) {
    GetWorld().Destroy(Object());
    return;
  }
  instance = this;
}
