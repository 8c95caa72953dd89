#include "engine/storage/GroupedStore.h"

#include "engine/platform/Log.h"

namespace engine {

void GroupedStore::Begin() {
  if (depth_++ == 0) {
    spoiled_ = false;
    OpenGroup();
  }
}

void GroupedStore::Commit() {
  if (depth_ == 0) {
    log::Warning("store: Commit with no open save moment; ignored");
    return;
  }
  if (--depth_ > 0) return;
  if (spoiled_) log::Warning("store: a save moment that failed in part is dropped whole");
  CloseGroup(!spoiled_);
}

void GroupedStore::Rollback() {
  if (depth_ == 0) {
    log::Warning("store: Rollback with no open save moment; ignored");
    return;
  }
  CloseGroup(false);
  // The outer groups go on writing, but their moment is already broken: keep their writes
  // together and drop them too when the outermost group closes.
  if (--depth_ > 0) {
    spoiled_ = true;
    OpenGroup();
  }
}

}  // namespace engine
