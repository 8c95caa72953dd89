/*
 * Keeps a second process off a store by holding an flock on a file beside it.
 * OpenLockedSqliteStore takes the lock before it opens the store and returns both together; when
 * the store is refused it abandons the lock and passes the refusal on.
 */
#include "engine/storage/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace engine {

StoreLock::StoreLock(const std::filesystem::path& store) : file_(store) {
  file_ += ".lock";
  std::error_code ec;
  if (store.has_parent_path()) std::filesystem::create_directories(store.parent_path(), ec);
  // O_EXCL lets this open succeed only when it creates the file, so made_ tells Abandon whether
  // the file is ours to remove.
  fd_ = ::open(file_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  made_ = fd_ >= 0;
  if (fd_ < 0 && errno == EEXIST) fd_ = ::open(file_.c_str(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
  if (fd_ < 0) {
    throw StoreRefused("cannot make the lock file " + file_.string() + " (" + std::strerror(errno) +
                       "): the store's folder must be one you may write to");
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return;
  // Saved first, as close may change errno. The destructor doesn't run when a constructor throws,
  // so the descriptor is closed by hand.
  const int err = errno;
  ::close(fd_);
  fd_ = -1;
  if (err == EWOULDBLOCK)
    throw StoreRefused("the store " + store.string() +
                       " is in use by another copy of the game: close that one first, or start this one with "
                       "another --store");
  throw StoreRefused("cannot lock " + file_.string() + " (" + std::strerror(err) + ")");
}

StoreLock::StoreLock(StoreLock&& other) noexcept : file_(std::move(other.file_)), fd_(other.fd_), made_(other.made_) {
  // Otherwise the moved-from lock's destructor would close the descriptor and drop the lock.
  other.fd_ = -1;
}

StoreLock::~StoreLock() {
  if (fd_ >= 0) ::close(fd_);
}

void StoreLock::Abandon() {
  if (fd_ < 0) return;
  // Removed while still held, so no other process can have locked this file meanwhile.
  if (made_) ::unlink(file_.c_str());
  ::close(fd_);
  fd_ = -1;
}

LockedStore OpenLockedSqliteStore(const std::filesystem::path& path, SqliteSync sync) {
  StoreLock lock(path);
  try {
    SqliteOpened opened = OpenSqliteStoreReporting(path, sync);
    return {std::move(lock), std::move(opened)};
  } catch (const StoreRefused&) {
    lock.Abandon();
    throw;
  }
}

}  // namespace engine
