// The equipped tool of the player record.

#include "game/state/PlayerStats.h"

void PlayerStats::SetPickEquipada(const std::string& s) {
  pickaxeEquipada = s;
  if (s.empty()) {
    forcaExtra = 0;
    destrezaExtra = 0;
    return;
  }
  // A restored tool whose last unit is the one in use has no entry: the bonuses restored
  // with the record are that tool's own.
  if (const Equipamentos* e = newInventario ? newInventario->equipamentoList.find(s) : nullptr) {
    forcaExtra = e->forca;
    destrezaExtra = e->destreza;
  }
}
