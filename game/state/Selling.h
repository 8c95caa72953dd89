#pragma once
// Selling from the bag: what one unit of an inventory entry fetches (the gold that selling
// it as it was made would have credited, after the greed bonus) and the sale, credited as
// auto-sell credits it. The equipped pickaxe itself is kept: only the others of its entry
// are for sale.

#include <cstdint>
#include <optional>
#include <string>

namespace selling {

struct Offer {
  std::string nome;  ///< the inventory entry
  std::string key;   ///< its catalogue code
  std::string tipo;  ///< "Minerio", "Barra" or "Equipamento"
  int32_t melhoria = 0;
  int64_t sellable = 0;    ///< units that may be sold
  uint64_t unitPrice = 0;  ///< gold for one
};

/// What the entry nome offers; nullopt when it is not held or nothing of it may be sold.
std::optional<Offer> OfferFor(const std::string& nome);
/// Sells count units of nome (at most what may be sold); the gold credited.
uint64_t Sell(const std::string& nome, int64_t count);

}  // namespace selling
