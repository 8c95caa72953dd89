#pragma once
// The nesting of Begin/Commit/Rollback, shared by the store backends.

#include <string>

#include "engine/storage/PrefStore.h"

namespace engine {

/// A store that counts nested groups so its backend only opens, lands or drops the
/// outermost one. A Rollback inside a nested group drops the whole save moment: what
/// was written before it at once, and what the outer groups write after it at their close.
class GroupedStore : public PrefStore {
 public:
  void Begin() final;
  void Commit() final;
  void Rollback() final;
  const std::string& SaveProblem() const final { return problem_; }

 protected:
  /// Starts the outermost group.
  virtual void OpenGroup() = 0;
  /// Ends the outermost group: lands its writes when keep is true, drops them otherwise.
  virtual void CloseGroup(bool keep) = 0;
  /// Marks the open group as failed, for why, so its close drops it instead of landing a
  /// part of it.
  void SpoilGroup(std::string why) {
    if (!spoiled_) spoilReason_ = std::move(why);
    spoiled_ = true;
  }
  /// Called by CloseGroup when landing the outermost group failed, for why.
  void CloseFailed(std::string why) { problem_ = std::move(why); }
  /// How many groups are open (0 outside any).
  int Depth() const { return depth_; }

 private:
  void Report(const std::string& before) const;

  int depth_ = 0;
  bool spoiled_ = false;
  std::string spoilReason_;
  std::string problem_;  // of the last outermost group closed
};

}  // namespace engine
