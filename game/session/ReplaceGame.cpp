/*
 * Swaps the stored game for another one, then loads the game scene again so that play restarts
 * from the new entries.
 */
#include "game/session/ReplaceGame.h"

#include "engine/platform/Log.h"
#include "game/rules/Messages.h"
#include "game/state/SaveText.h"

void ReplaceGame(engine::World& world, const std::vector<engine::PrefEntry>& entries, bool now) {
  {
    engine::SaveMoment moment(world.Store());
    // The broadcast comes before Apply because Player::DeleteSave empties the whole store: the
    // other way round it would erase the new entries.
    for (engine::SceneObject* root : world.Roots()) engine::Broadcast(*root, msg::DeleteSave);
    SaveText::Apply(world.Store(), entries);
  }
  engine::log::Info("stored game replaced (" + std::to_string(entries.size()) + " keys)");
  if (now)
    world.LoadSceneNow("MainScene");
  else
    world.LoadScene("MainScene");
}
