/*
 * Keeps a checklist of five first steps and shows it on a card. Once the game has started,
 * OnUpdate reads the stored ticks a single time, then compares them with what Check finds in the
 * player's stats, bag and deposits, and stores any new tick. When all are ticked and the card is
 * showing, a closing line stays for kDoneFor seconds before Dismiss records the guide as done and
 * hides the card.
 */
#include "game/mining/FirstSteps.h"

#include <string>

#include <vector>

#include "engine/scene/World.h"
#include "engine/storage/StoreTables.h"
#include "game/mining/ManageActionBoxes.h"
#include "game/mining/ManageActions.h"
#include "game/session/Player.h"
#include "game/state/NewInventario.h"
#include "game/state/PlayerStats.h"
#include "game/views/SceneKit.h"

namespace {

constexpr engine::Color kTick{0.45f, 0.85f, 0.45f, 1};

}  // namespace

void FirstSteps::RemapRefs(const engine::CloneMap& map) {
  slots.Remap(map);
  card.Remap(map);
  for (auto& m : marks) m.Remap(map);
  for (auto& l : lines) l.Remap(map);
  doneLine.Remap(map);
}

bool FirstSteps::Finished() const {
  for (bool t : ticked_)
    if (!t) return false;
  return true;
}

std::array<bool, FirstSteps::kSteps> FirstSteps::Check() const {
  std::array<bool, kSteps> s{};
  const PlayerStats* stats = PlayerStats::stats.Get();
  const NewInventario* inv = PlayerStats::newInventario.get();
  if (!stats || !inv) return s;
  bool anyDeposit = false, keeping = false;
  if (const ManageActionBoxes* m = slots.Get()) {
    // The workers are looked at again only when one of them changed.
    if (!workersRead_ || m->WorkersVersion() != workersAt_) {
      // workersRead_ forces the first read, when the version may still equal the initial
      // workersAt_ of 0.
      workersRead_ = true;
      workersAt_ = m->WorkersVersion();
      anyDeposit_ = keeping_ = false;
      for (const ManageActions* w : m->Workers()) {
        anyDeposit_ = true;
        keeping_ = keeping_ || !w->autoSell;
      }
    }
    anyDeposit = anyDeposit_;
    keeping = keeping_;
  }
  bool oreHeld = false;
  for (const auto& [name, ore] : inv->oresList)
    if (ore.quantidade > 0) {
      oreHeld = true;
      break;
    }
  // The mined total counts too, so the step shows done even when no worker is left.
  s[0] = anyDeposit || stats->totalMineriosMinerados > 0;
  s[1] = stats->totalMineriosMinerados > 0;
  s[2] = keeping || oreHeld;
  s[3] = stats->totalBarrasForjadas > 0;
  s[4] = !stats->pickaxeEquipada.empty();
  return s;
}

void FirstSteps::Dismiss() {
  finished_ = true;
  // The stored mark keeps the card away at the next start; finished_ covers only this run.
  GetWorld().Tables().Put(kSettingsTable, kDoneKey, "1");
  if (engine::SceneObject* c = card.Get()) c->SetShown(false);
}

double FirstSteps::NextUpdateDue() const {
  // Zero until the stored ticks are read: OnUpdate returns early until the game has started, so it
  // must be called again.
  if (finished_ || !read_) return finished_ ? kNotDue : 0;
  // Its steps follow what the player does; the closing line has its time.
  return doneUntil_ >= 0 ? doneUntil_ : kNotDue;
}

void FirstSteps::OnUpdate() {
  engine::World& world = GetWorld();
  engine::SceneObject* c = card.Get();
  const Player* player = Player::instance.Get();
  if (!c || finished_ || !player || !player->gameStarted) return;
  if (!read_) {
    read_ = true;
    if (world.Tables().Get(kSettingsTable, kDoneKey).value_or("0") == "1") {
      finished_ = true;
      c->SetShown(false);
      return;
    }
    const std::string bits = world.Tables().Get(kSettingsTable, kStepsKey).value_or("");
    // A shorter text leaves the remaining steps unticked: "101" ticks the first and the third.
    for (size_t i = 0; i < kSteps && i < bits.size(); ++i) ticked_[i] = bits[i] == '1';
  }
  const float now = world.GetClocks().FrameTime();
  // A negative doneUntil_ means the closing line has not begun; once it has, the steps are no
  // longer checked.
  if (doneUntil_ >= 0) {
    if (now >= doneUntil_) Dismiss();
    return;
  }
  // The steps are looked at a few times a second: a large game's bag is not walked each frame.
  if (now < nextCheck_) return;
  nextCheck_ = now + kCheckEvery;
  const auto s = Check();
  bool changed = false;
  // Ticks are only ever added here: using up the last ore does not undo the third step.
  for (size_t i = 0; i < kSteps; ++i)
    if (s[i] && !ticked_[i]) ticked_[i] = changed = true;
  if (changed) {
    std::string bits;
    for (bool t : ticked_) bits += t ? '1' : '0';
    world.Tables().Put(kSettingsTable, kStepsKey, bits);
  }
  if (Finished()) {
    // A game that had done it all before the guide existed needs no guide.
    if (!c->Shown()) {
      Dismiss();
      return;
    }
    doneUntil_ = now + kDoneFor;
    if (engine::Text* t = doneLine.Get()) t->Object().SetShown(true);
  }
  Show();
  if (!c->Shown()) c->SetShown(true);
}

void FirstSteps::Show() {
  for (size_t i = 0; i < kSteps; ++i) {
    if (engine::Text* m = marks[i].Get()) {
      const std::string mark = ticked_[i] ? "\u2713" : "\u25CB";
      // Colours are set on each call, the text only where it differs.
      if (m->text != mark) m->text = mark;
      m->color = ticked_[i] ? kTick : kit::kTextDim;
    }
    if (engine::Text* l = lines[i].Get()) l->color = ticked_[i] ? kit::kTextDim : kit::kText;
  }
}
