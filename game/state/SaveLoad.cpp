#include "game/state/SaveLoad.h"

#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/Json.h"
#include "game/state/KeepAside.h"
#include "game/state/NewInventario.h"
#include "game/state/PlayerStats.h"

void SaveLoad::Save() {
  PlayerStats* stats = PlayerStats::stats.Get();
  if (!stats) return;
  // Signed in to the games service: the four scores go out first.
  if (stats->corvane) {
    if (reportScores) reportScores(*stats);
  }
  engine::PrefStore& store = engine::World::Current()->Store();
  store.SetString("jsonStats", engine::json::ToText(*stats));
  store.SetInt("excluirPrefs", 1);
}

void SaveLoad::Load() {
  PlayerStats* stats = PlayerStats::stats.Get();
  if (!stats) return;
  engine::log::Debug("load json not player prefs");
  const std::string text = ReadStoredText("jsonStats");
  if (!text.empty()) {
    engine::log::Debug("Existia Save");
    engine::log::Debug(text);
    // A record that is not JSON at all stays untouched (start values); one read only in
    // part keeps what could be read. Either way the text is kept aside first, so the next
    // save cannot destroy the only copy of what was left out.
    engine::json::Dropped dropped;
    if (!engine::json::Overwrite(*stats, text, &dropped))
      KeepAside("jsonStats", text);
    else if (!dropped.empty())
      KeepAside("jsonStats", text, dropped);
  }
  PlayerStats::newInventario->Load();
  // Save-format check: an action stored by another build is dropped.
  if (stats->lastUpdate != stats->thisUpdtate) {
    stats->oQueEstavaMinerando = "";
    stats->lastUpdate = stats->thisUpdtate;
  }
}
