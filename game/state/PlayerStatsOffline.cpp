// The record's part of the time away; the rest is in DefinicoesGeraisOffline.cpp.

#include "engine/platform/Log.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/state/PlayerStats.h"

int32_t PlayerStats::TempoTotalOffline() {
  tempoTotalOffline = DefinicoesGerais::TimeOffline(whenGotOffline);
  // A moment of leaving in the future (the clock was moved back, or the save came from
  // another machine) credits nothing; the next save stores now, so time counts again.
  if (tempoTotalOffline < 0) {
    // A fresh game's moment is only when its record was made (a script's `utc` line may
    // set the clock before it): it credits nothing either, but no leaving went wrong.
    if (leftMomentKnown) {
      if (!clockWentBack) engine::log::Warning("the stored moment of leaving lies in the future: no time away counted");
      clockWentBack = true;
    }
    tempoTotalOffline = 0;
  }
  return tempoTotalOffline;
}
