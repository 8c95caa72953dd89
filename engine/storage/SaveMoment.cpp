/*
 * Ties a group of writes to a scope, and supplies the default empty problem text.
 */
#include <exception>

#include "engine/storage/PrefStore.h"

namespace engine {

const std::string& PrefStore::SaveProblem() const {
  static const std::string none;
  return none;
}

SaveMoment::SaveMoment(PrefStore& store) : store_(store), exceptions_(std::uncaught_exceptions()) { store_.Begin(); }

SaveMoment::~SaveMoment() {
  // Comparing counts lets a moment built during unwinding (1 against 1) still commit.
  if (std::uncaught_exceptions() > exceptions_)
    store_.Rollback();
  else
    store_.Commit();
}

}  // namespace engine
