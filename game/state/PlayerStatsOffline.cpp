// The record's part of the time away; the rest is in DefinicoesGeraisOffline.cpp.

#include "game/rules/DefinicoesGerais.h"
#include "game/state/PlayerStats.h"

int32_t PlayerStats::TempoTotalOffline() {
  tempoTotalOffline = DefinicoesGerais::TimeOffline(whenGotOffline);
  return tempoTotalOffline;
}
