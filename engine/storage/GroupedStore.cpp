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
  const std::string before = problem_;
  problem_.clear();
  if (spoiled_) {
    log::Warning("store: a save moment that failed in part is dropped whole");
    problem_ = spoilReason_.empty() ? "a write failed" : spoilReason_;
  }
  CloseGroup(!spoiled_);
  Report(before);
}

void GroupedStore::Report(const std::string& before) const {
  // One line on the terminal for each moment that fails, and one when saving works again.
  if (!problem_.empty())
    log::Error("store: the game could not be saved (" + problem_ +
               "); the store keeps the last save that landed, and the next save moment tries again");
  else if (!before.empty())
    log::Warning("store: the game is saved again");
}

void GroupedStore::Rollback() {
  if (depth_ == 0) {
    log::Warning("store: Rollback with no open save moment; ignored");
    return;
  }
  if (depth_ == 1) {
    // The outermost moment is dropped: it was not saved.
    const std::string before = problem_;
    problem_ = spoilReason_.empty() ? "the save was interrupted" : spoilReason_;
    CloseGroup(false);
    Report(before);
  } else {
    CloseGroup(false);
  }
  // The outer groups go on writing, but their moment is already broken: keep their writes
  // together and drop them too when the outermost group closes.
  if (--depth_ > 0) {
    SpoilGroup("the save was interrupted");
    OpenGroup();
  }
}

}  // namespace engine
