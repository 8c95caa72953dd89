/*
 * Claims the shared slot unless its Ref still yields another holder.
 */
#include "game/rules/JsonReference.h"

#include "game/rules/FirstWins.h"

engine::Ref<JsonReference> JsonReference::instance;

void JsonReference::OnCreate() { RegisterFirst(instance, *this); }
