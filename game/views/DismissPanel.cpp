/*
 * OnCreate hooks both ways of closing to Dismiss; a panel with no button set still answers the
 * message.
 */
#include "game/views/DismissPanel.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/rules/Messages.h"

void DismissPanel::OnCreate() {
  engine::Listen(*this, msg::Dismiss, [this] { Dismiss(); });
  if (engine::Button* b = closeButton.Get()) b->OnRelease([this] { Dismiss(); });
}

void DismissPanel::Dismiss() {
  if (removeOnClose)
    GetWorld().Destroy(Object());
  else
    Object().SetShown(false);
}
