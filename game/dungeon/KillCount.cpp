/*
 * Shows the shared kill counter and rebuilds the text only when the number differs from the one
 * last written, so the caption's language is looked up at those moments too.
 */
#include "game/dungeon/KillCount.h"

#include <string>

#include "engine/scene/World.h"
#include "game/dungeon/DungeonLanguage.h"
#include "game/dungeon/SpawnMobs.h"

void KillCount::OnUpdate() {
  if (SpawnMobs::abatidos != written_) Write();
}

void KillCount::Write() {
  written_ = SpawnMobs::abatidos;
  if (engine::TextBase* t = text.Get())
    t->text = DungeonLanguage::Label(GetWorld(), label) + " " + std::to_string(written_);
}
