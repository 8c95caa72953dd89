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
  int code = 0;         ///< SQLite's primary result code (SQLITE_CORRUPT when a check failed)
  std::string message;  ///< SQLite's message, or what the check found
  /// True when the file is only held by another connection: it may well be fine.
  bool InUse() const;
};

/// The store at path as it is, nothing moved: its folder is created when missing; null,
/// with the reason in *error (when given), when it cannot be opened or fails its checks.
std::unique_ptr<PrefStore> TryOpenSqliteStore(const std::filesystem::path& path, SqliteSync sync,
                                              SqliteOpenError* error = nullptr);

/// OpenSqliteStore(path) with a chosen sync: an unusable file is moved aside to
/// "<path>.unreadable-<UTC yyyymmddThhmmssZ>" (with its -wal and -shm) and a new store
/// started; when no store can be opened at all, an in-memory one is returned (logged).
std::unique_ptr<PrefStore> OpenSqliteStore(const std::filesystem::path& path, SqliteSync sync);

}  // namespace engine
