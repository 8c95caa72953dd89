#include <exception>

#include "engine/storage/PrefStore.h"

namespace engine {

SaveMoment::SaveMoment(PrefStore& store) : store_(store), exceptions_(std::uncaught_exceptions()) {
  store_.Begin();
}

SaveMoment::~SaveMoment() {
  if (std::uncaught_exceptions() > exceptions_)
    store_.Rollback();
  else
    store_.Commit();
}

}  // namespace engine
