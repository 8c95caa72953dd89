/*
 * Looks an inventory entry up by name, prices one unit and carries out the sale on the shared
 * inventory and player record. Sell asks OfferFor again on each call, so count and price follow
 * the current state; it then takes the units out through addItem and hands the sum to SetGold.
 */
#include "game/state/Selling.h"

#include <algorithm>

#include "game/rules/Arithmetic.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/rules/DefinicoesItens.h"
#include "game/state/NewInventario.h"
#include "game/state/PlayerStats.h"

namespace selling {

namespace {

// A negative amount cast straight to uint64_t would become an enormous price, so zero and below
// count as 0.
uint64_t price(int32_t gold) { return gold > 0 ? static_cast<uint64_t>(gold) : 0; }

}  // namespace

std::optional<Offer> OfferFor(const std::string& nome) {
  const NewInventario* inv = PlayerStats::newInventario.get();
  const PlayerStats* stats = PlayerStats::stats.Get();
  if (!inv || !stats) return std::nullopt;
  Offer o;
  o.nome = nome;
  if (const Ores* ore = inv->oresList.find(nome)) {
    if (!DefinicoesItens::ores().contains(ore->key)) return std::nullopt;
    o.key = ore->key;
    o.tipo = "Minerio";
    o.sellable = ore->quantidade;
    o.unitPrice = price(DefinicoesGerais::QuantidadeDeGold(ore->key));
  } else if (const Barras* bar = inv->barrasList.find(nome)) {
    const AtributosItens* item = DefinicoesItens::barras().find(bar->key);
    if (!item) return std::nullopt;
    o.key = bar->key;
    o.tipo = "Barra";
    o.sellable = bar->quantidade;
    o.unitPrice = price(DefinicoesGerais::QuantidadeDeGold(item->gold));
  } else if (const Equipamentos* piece = inv->equipamentoList.find(nome)) {
    const AtributosItens* item = DefinicoesItens::equipamentos().find(piece->key);
    if (!item) return std::nullopt;
    o.key = piece->key;
    o.tipo = "Equipamento";
    o.melhoria = piece->melhoria;
    // With the equipped tool's entry holding 3, 2 may be sold; holding 1, none may, and the test
    // at the end gives nullopt.
    o.sellable = piece->quantidade - (stats->pickaxeEquipada == nome ? 1 : 0);
    // A refined piece fetches what refining it with auto-sell credits.
    const int32_t base = piece->melhoria >= 1 ? arith::Mul32(item->gold, piece->melhoria) : item->gold;
    o.unitPrice = price(DefinicoesGerais::QuantidadeDeGold(base));
  } else {
    return std::nullopt;
  }
  if (o.sellable <= 0) return std::nullopt;
  return o;
}

uint64_t Sell(const std::string& nome, int64_t count) {
  const std::optional<Offer> o = OfferFor(nome);
  PlayerStats* stats = PlayerStats::stats.Get();
  // A negative count must stop here: -n below would be positive and add units.
  if (!o || !stats || count <= 0) return 0;
  const int64_t n = std::min(count, o->sellable);
  const uint64_t units = static_cast<uint64_t>(n);
  // Dividing first finds an overflow without causing one; the sum then stays at UINT64_MAX. The
  // test for 0 avoids dividing by zero.
  const uint64_t gold = o->unitPrice != 0 && units > UINT64_MAX / o->unitPrice ? UINT64_MAX : units * o->unitPrice;
  PlayerStats::newInventario->addItem(o->nome, -n, o->key, o->tipo, o->melhoria);
  stats->SetGold(gold);
  return gold;
}

}  // namespace selling
