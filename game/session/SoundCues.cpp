/*
 * Plays a scene's music and turns rises in the player's counters into sound effects. OnUpdate
 * compares a fresh reading with that of the frame before, so the crafting code never has to ask
 * for a sound.
 */
#include "game/session/SoundCues.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "game/session/Player.h"
#include "game/session/WelcomeBack.h"
#include "game/sound/SoundSettings.h"
#include "game/state/PlayerStats.h"

void SoundCues::OnStart() {
  engine::World& world = GetWorld();
  sound_settings::Apply(world);
  if (!music.empty()) world.GetAudio().PlayMusic(music);
}

void SoundCues::OnKey(engine::Key key, bool down) {
  // Only the press counts; acting on the release too would undo the mute at once.
  if (key != engine::Key::M || !down) return;
  engine::World& world = GetWorld();
  sound_settings::SetMuted(world, !world.GetAudio().Muted());
}

bool SoundCues::Read(Counts& c) {
  const PlayerStats* s = PlayerStats::stats.Get();
  const Player* p = Player::instance.Get();
  if (!s || !p || !p->gameStarted) return false;
  // Filled by position, so the order must follow the fields of Counts.
  c = {s->totalMineriosMinerados,     s->totalGold, s->totalBarrasForjadas, s->totalEquipamentosForjados,
       s->totalEquipamentosRefinados, s->miningLvl, s->smithingLvl};
  return true;
}

void SoundCues::OnUpdate() {
  Counts now;
  if (!Read(now)) {
    // With no started game the old reading is void: the next start takes a new baseline instead of
    // sounding the restored totals as gains.
    watching_ = false;
    return;
  }
  engine::Audio& audio = GetWorld().GetAudio();
  // The first frame of a started game only looks: what the start restored and settled is
  // told by the welcome back.
  if (watching_) {
    // Only a rise sounds, and once a frame: bars going from 4 to 7 play one "smelt", and a level
    // set back by a reset is silent.
    if (now.miningLvl > last_.miningLvl) audio.Play("level-mining");
    if (now.smithingLvl > last_.smithingLvl) audio.Play("level-smithing");
    if (now.bars > last_.bars) audio.Play("smelt");
    if (now.pieces > last_.pieces) audio.Play("forge");
    if (now.refined > last_.refined) audio.Play("refine");
    if (now.gold > last_.gold) audio.Play("coin");
    if (now.ores > last_.ores) audio.Play("mine-tick");
  }
  last_ = now;
  watching_ = true;

  const WelcomeBack* welcome = WelcomeBack::instance.Get();
  const bool shown = welcome && welcome->Object().ShownInHierarchy();
  // Plays on the change from hidden to shown, not in every frame the panel stays open.
  if (shown && !welcomeShown_) audio.Play("welcome-back");
  welcomeShown_ = shown;
}
