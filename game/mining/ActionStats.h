#pragma once
// The list of deposit records: new deposits drawn by research, and the list stored under
// "actionStats".

#include <cstddef>
#include <string>
#include <vector>

#include "game/mining/IndividualActionStats.h"
#include "game/state/ListTextCache.h"

namespace engine {
class PrefStore;
class Random;
}  // namespace engine

class ActionStats {
 public:
  std::vector<IndividualActionStats> actionsDisponiveis;

  /// Appends a random deposit of an ore within the mining level, shaped by "sorte" and
  /// "descoberta"; appends nothing (and logs) when no ore qualifies. Uses the world's
  /// random source unless one is given.
  void CreateNewAction();
  void CreateNewAction(engine::Random& random);
  size_t GetQtdActionDisponiveis() const { return actionsDisponiveis.size(); }
  /// Removes record x, keeping the order of the rest.
  void RemoveFromActionDisponiveis(size_t x);

  /// Stores the whole list under "actionStats" (the text ToStoredText gives). Only the
  /// members that changed since the last save are formatted again, and a text the store
  /// holds already is not written again.
  void Save();
  /// Appends every stored record, in stored order. A stored text that cannot be read is
  /// kept aside; records of ores the catalogue does not know are kept and logged once.
  void Load();

  /// The stored text of a list (the wrapper of one JSON text per record).
  static std::string ToStoredText(const std::vector<IndividualActionStats>& list);
  /// True when the catalogue knows the record's ore (the others are kept, not used).
  static bool KnownOre(const IndividualActionStats& record);

 private:
  static const std::string& CodeOf(const IndividualActionStats& record) { return record.uniqueCode; }
  ListTextCache<IndividualActionStats, &ActionStats::CodeOf> stored_;
};
