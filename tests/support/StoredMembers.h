/*
 * Holds the member names a saved player record is expected to have, as one list for tests to
 * compare with what the game writes. The order counts as much as the names: two vectors are
 * compared position by position, so a swapped pair fails just like a missing or misspelt entry.
 * The list is written out by hand and not derived from PlayerStats, so a stored member that is
 * added, renamed or moved there has to be changed here as well.
 */
#pragma once
// The members of the stored player record, in the order they must be written.

#include <string>
#include <vector>

namespace fixture {

// 41 names, from pickaxeEquipada at index 0 through gold at index 6 to lastUpdate at index 40.
// Being inline, the list is one object shared by the source files that include this header, and
// const keeps one test from changing it for the next. It is filled at run time, before main, so
// another global's constructor may find it still empty; read it from inside a test.
inline const std::vector<std::string> kPlayerStatsMembers = {"pickaxeEquipada",
                                                             "forcaExtra",
                                                             "destrezaExtra",
                                                             "baseSpeedOfAction",
                                                             "autoSell",
                                                             "expToLvl",
                                                             "gold",
                                                             "totalGold",
                                                             "totalMineriosMinerados",
                                                             "totalBarrasForjadas",
                                                             "totalEquipamentosForjados",
                                                             "totalEquipamentosRefinados",
                                                             "miningLvl",
                                                             "totalMiningLvl",
                                                             "miningExp",
                                                             "totalMiningExp",
                                                             "smithingLvl",
                                                             "totalSmithingLvl",
                                                             "smithingExp",
                                                             "totalSmithingExp",
                                                             "resets",
                                                             "pontosGastar",
                                                             "quantidadeIlhasMax",
                                                             "quantidadeDeActionSlots",
                                                             "forca",
                                                             "destreza",
                                                             "ganancia",
                                                             "sorte",
                                                             "descoberta",
                                                             "offlineTime",
                                                             "offlineEfficiency",
                                                             "oresDescobertos",
                                                             "porcentagemDeDescoberta",
                                                             "tempoTotalSessao",
                                                             "tempoOnline",
                                                             "whenGotOfflineString",
                                                             "tempoTotalOffline",
                                                             "oQueEstavaMinerando",
                                                             "language",
                                                             "inventarioLimpo",
                                                             "lastUpdate"};

}  // namespace fixture
