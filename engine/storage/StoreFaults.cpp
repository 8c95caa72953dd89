/*
 * Puts a layer of our own in front of SQLite's default file access (a VFS), so that writes can be
 * made to fail on demand. StoreVfsName registers the layer and gives the name a connection is
 * opened with; SQLite then calls Open, which hands it kMethods, and from there file calls pass
 * through the wrappers to the system's methods. Only Write looks at the shared fault first; reads,
 * locks, syncs and truncation are forwarded as they come.
 */
#include "engine/storage/StoreFaults.h"

#include <sqlite3.h>

#include <atomic>
#include <mutex>

namespace engine {
namespace {

// One value for the whole process: Write reads it anew on every call. No other data is published
// through it, so a relaxed load is enough there.
std::atomic<StoreFault> fault{StoreFault::None};

// A file of the system's layer, carried right behind ours in the room SQLite gives.
struct File {
  // Must stay first: SQLite knows only this part, and Real casts its pointer back to the whole
  // File.
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }
sqlite3_vfs* Below(sqlite3_vfs* vfs) { return static_cast<sqlite3_vfs*>(vfs->pAppData); }

int Close(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 at) { return Real(f)->pMethods->xRead(Real(f), p, n, at); }
// Fails before anything is forwarded, so a refused write leaves the file's bytes as they were.
// SQLITE_IOERR_WRITE is an extended code, 778: its low byte, 778 & 0xff = 10, is the plain
// SQLITE_IOERR that SqliteWriteProblem matches.
int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
  switch (fault.load(std::memory_order_relaxed)) {
    case StoreFault::DiskFull:
      return SQLITE_FULL;
    case StoreFault::DiskError:
      return SQLITE_IOERR_WRITE;
    case StoreFault::None:
      break;
  }
  return Real(f)->pMethods->xWrite(Real(f), p, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); }
int Sync(sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); }
int Lock(sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); }
int Unlock(sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); }
int SectorSize(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
// The write-ahead log's index is shared memory that SQLite changes in place through this pointer,
// so those changes don't pass Write and no fault stops them.
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** p) {
  return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, p);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); }
int ShmUnmap(sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); }
int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** p) { return Real(f)->pMethods->xFetch(Real(f), at, n, p); }
int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) { return Real(f)->pMethods->xUnfetch(Real(f), at, p); }

// Filled by position, so the order must be that of sqlite3_io_methods. Version 3 tells SQLite that
// the Shm calls, Fetch and Unfetch are there to call.
const sqlite3_io_methods kMethods = {3,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     Fetch,
                                     Unfetch};

int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  File* file = reinterpret_cast<File*>(f);
  file->real = reinterpret_cast<sqlite3_file*>(file + 1);
  const int rc = Below(vfs)->xOpen(Below(vfs), name, file->real, flags, outFlags);
  // Ours only once the system's file is open with methods of a version we forward whole;
  // else SQLite closes nothing of ours.
  file->base.pMethods = file->real->pMethods && file->real->pMethods->iVersion >= 3 ? &kMethods : nullptr;
  // The system's layer left methods on its file, but older ones. With our pMethods null SQLite
  // won't call xClose, so the file is closed here, and an OK becomes SQLITE_CANTOPEN lest the
  // caller take it for open.
  if (!file->base.pMethods && file->real->pMethods) {
    file->real->pMethods->xClose(file->real);
    return rc == SQLITE_OK ? SQLITE_CANTOPEN : rc;
  }
  return rc;
}
int Delete(sqlite3_vfs* vfs, const char* name, int syncDir) { return Below(vfs)->xDelete(Below(vfs), name, syncDir); }
int Access(sqlite3_vfs* vfs, const char* name, int flags, int* out) {
  return Below(vfs)->xAccess(Below(vfs), name, flags, out);
}
int FullPathname(sqlite3_vfs* vfs, const char* name, int n, char* out) {
  return Below(vfs)->xFullPathname(Below(vfs), name, n, out);
}
void* DlOpen(sqlite3_vfs* vfs, const char* name) { return Below(vfs)->xDlOpen(Below(vfs), name); }
void DlError(sqlite3_vfs* vfs, int n, char* out) { Below(vfs)->xDlError(Below(vfs), n, out); }
void (*DlSym(sqlite3_vfs* vfs, void* handle, const char* symbol))(void) {
  return Below(vfs)->xDlSym(Below(vfs), handle, symbol);
}
void DlClose(sqlite3_vfs* vfs, void* handle) { Below(vfs)->xDlClose(Below(vfs), handle); }
int Randomness(sqlite3_vfs* vfs, int n, char* out) { return Below(vfs)->xRandomness(Below(vfs), n, out); }
int Sleep(sqlite3_vfs* vfs, int micros) { return Below(vfs)->xSleep(Below(vfs), micros); }
int CurrentTime(sqlite3_vfs* vfs, double* out) { return Below(vfs)->xCurrentTime(Below(vfs), out); }
int GetLastError(sqlite3_vfs* vfs, int n, char* out) { return Below(vfs)->xGetLastError(Below(vfs), n, out); }
int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* out) { return Below(vfs)->xCurrentTimeInt64(Below(vfs), out); }

constexpr const char* kName = "forjaria";

}  // namespace

void SetStoreFault(StoreFault f) { fault.store(f); }
StoreFault CurrentStoreFault() { return fault.load(); }

const char* StoreVfsName() {
  static std::once_flag once;
  std::call_once(once, [] {
    sqlite3_initialize();
    sqlite3_vfs* below = sqlite3_vfs_find(nullptr);
    if (!below) return;
    // SQLite keeps the pointer, so this must outlive every connection; fields not set below stay
    // null.
    static sqlite3_vfs vfs{};
    vfs.iVersion = 2;
    // SQLite allocates this many bytes per file: with a File of 16 bytes and a system file of 120
    // it gives 136, and Open puts the system's part at byte 16.
    vfs.szOsFile = static_cast<int>(sizeof(File)) + below->szOsFile;
    vfs.mxPathname = below->mxPathname;
    vfs.zName = kName;
    vfs.pAppData = below;
    vfs.xOpen = Open;
    vfs.xDelete = Delete;
    vfs.xAccess = Access;
    vfs.xFullPathname = FullPathname;
    vfs.xDlOpen = DlOpen;
    vfs.xDlError = DlError;
    vfs.xDlSym = DlSym;
    vfs.xDlClose = DlClose;
    vfs.xRandomness = Randomness;
    vfs.xSleep = Sleep;
    vfs.xCurrentTime = CurrentTime;
    vfs.xGetLastError = GetLastError;
    // A version 1 layer has no such field to read; on null SQLite falls back on xCurrentTime.
    vfs.xCurrentTimeInt64 = below->iVersion >= 2 ? CurrentTimeInt64 : nullptr;
    // Zero keeps the system's layer as the default for connections that name no layer.
    sqlite3_vfs_register(&vfs, 0);
  });
  // Without a layer below (never on Linux) the store opens through SQLite's default.
  return sqlite3_vfs_find(kName) ? kName : nullptr;
}

}  // namespace engine
