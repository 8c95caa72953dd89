#pragma once
// One game per store: two processes saving into one store would each overwrite the
// other's progress, so a process takes "<store>.lock" before it opens the store.

#include <filesystem>

#include "engine/storage/SqliteStore.h"

namespace engine {

/// An exclusive lock (flock) on "<store>.lock", held while this object lives. The system
/// drops it when the process ends in any way, a crash included, so it never goes stale.
class StoreLock {
 public:
  /// Takes the lock (its folder and file are made when missing); StoreRefused, with a line
  /// for the player, when another process holds it or it cannot be made.
  explicit StoreLock(const std::filesystem::path& store);
  ~StoreLock();
  StoreLock(StoreLock&& other) noexcept;
  StoreLock& operator=(StoreLock&&) = delete;
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  /// Unlocks now, and removes the lock file when this lock made it and nothing was saved
  /// (a store that was refused leaves no file of ours behind).
  void Abandon();

 private:
  std::filesystem::path file_;
  int fd_ = -1;
  bool made_ = false;
};

/// A store locked for one game, as the game's executable opens it.
struct LockedStore {
  StoreLock lock;       ///< keep it as long as the store is used
  SqliteOpened opened;  ///< what OpenSqliteStoreReporting gave
};

/// StoreLock(path), then OpenSqliteStoreReporting(path, sync); StoreRefused from either
/// (the lock is abandoned when the store is refused).
LockedStore OpenLockedSqliteStore(const std::filesystem::path& path, SqliteSync sync);

}  // namespace engine
