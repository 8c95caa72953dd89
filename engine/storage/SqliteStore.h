#pragma once
// The SQLite backend of the preference store, with the choices the plain factory hides.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/storage/PrefStore.h"

namespace engine {

/// How long a commit waits for the disk.
enum class SqliteSync {
  Full,    ///< a landed save moment survives a power loss (the default)
  Normal,  ///< survives a crash of the game; a power loss may undo the last moments
};

/// Why a store file could not be used as it is.
struct SqliteOpenError {
  int code = 0;          ///< SQLite's primary result code (SQLITE_CORRUPT when a check failed)
  std::string message;   ///< SQLite's message, or what the check found
  bool foreign = false;  ///< a sound database of another program: tables, none of ours
  /// True when the file is only held by another connection: it may well be fine.
  bool InUse() const;
  /// True when SQLite found the file is not a database or is damaged: the only case in
  /// which it may be moved aside.
  bool Damaged() const;
};

/// What a failed write (SQLite's result code rc) means to the player, in a few words ("no
/// space left on the disk", "the store is read-only", ...).
std::string SqliteWriteProblem(int rc);

/// The store at path as it is, nothing moved: its folder is created when missing; null,
/// with the reason in *error (when given), when it cannot be opened or fails its checks.
std::unique_ptr<PrefStore> TryOpenSqliteStore(const std::filesystem::path& path, SqliteSync sync,
                                              SqliteOpenError* error = nullptr);

/// A store that was opened, and where the file found at its path went when it was moved aside.
struct SqliteOpened {
  std::unique_ptr<PrefStore> store;  ///< never null
  std::filesystem::path movedAside;  ///< empty unless the file was moved aside
  std::string reason;                ///< why it was moved (empty unless moved)
};

/// OpenSqliteStore(path) with a chosen sync, saying whether a file was moved aside: a damaged
/// file or one that is not a database goes to "<path>.unreadable-<UTC yyyymmddThhmmssZ>"
/// (with its -wal and -shm) and a new store is started; every other fault throws StoreRefused.
SqliteOpened OpenSqliteStoreReporting(const std::filesystem::path& path, SqliteSync sync);

/// OpenSqliteStoreReporting(path, sync).store.
std::unique_ptr<PrefStore> OpenSqliteStore(const std::filesystem::path& path, SqliteSync sync);

}  // namespace engine
