/*
 * The handler ignores the toggle's new value and just tells the player, whose autoSell decides:
 * each update copies it back to the toggle and its check mark.
 */
#include "game/session/AutoSellSwitch.h"

#include "engine/ui/Button.h"
#include "game/session/Player.h"

void AutoSellSwitch::OnCreate() {
  if (auto* toggle = Object().GetComponent<engine::Toggle>())
    toggle->OnChanged([](bool) {
      if (Player* p = Player::instance.Get()) p->AutoSellToogle();
    });
}

void AutoSellSwitch::OnUpdate() {
  // The switch shows the session's value, whoever changed it.
  Player* p = Player::instance.Get();
  if (!p) return;
  if (auto* toggle = Object().GetComponent<engine::Toggle>()) toggle->isOn = p->autoSell;
  if (engine::SceneObject* c = check.Get()) c->SetShown(p->autoSell);
}
