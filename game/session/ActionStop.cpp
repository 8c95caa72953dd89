/*
 * Shows the button exactly while a started game is smithing, forging or refining, checked at each
 * update, and passes a press to whichever player is live then.
 */
#include "game/session/ActionStop.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/session/Player.h"

void ActionStop::OnStart() {
  if (auto* button = Object().GetComponent<engine::Button>())
    button->OnRelease([] {
      if (Player* p = Player::instance.Get()) p->StopAction();
    });
}

void ActionStop::OnUpdate() {
  const Player* p = Player::instance.Get();
  const bool running = p && p->gameStarted && (p->smithing || p->forging || p->refining);
  if (Object().Shown() != running) Object().SetShown(running);
}
