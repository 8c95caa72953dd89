#pragma once
// Faults of the disk under the store, made on purpose: tests and the driver fill the disk
// without filling one. Every SQLite file the store opens goes through a thin layer over
// the system's own file access that can be told to fail its writes.

struct sqlite3_vfs;

namespace engine {

/// What every write to a store file does from now on, in this process.
enum class StoreFault {
  None,       ///< writes go to the disk
  DiskFull,   ///< writes fail as on a disk with no space left (SQLITE_FULL)
  DiskError,  ///< writes fail as on a failing disk (SQLITE_IOERR_WRITE)
};

/// Sets the fault for every store file (already open ones included); reads go on as before.
void SetStoreFault(StoreFault fault);
/// The fault set now.
StoreFault CurrentStoreFault();

/// The name of the file layer the store opens its files through (registered on first use).
const char* StoreVfsName();

}  // namespace engine
