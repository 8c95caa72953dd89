#pragma once
// The key-value preference store the game keeps its saves in.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class StoreTables;

/// One stored value: a text or an integer.
using PrefValue = std::variant<std::string, int64_t>;

/// One key with its value, as listed by PrefStore::Entries.
struct PrefEntry {
  std::string key;
  PrefValue value;
};

/// Texts and integers under keys. Reads never fail: an absent key, or a key that holds
/// the other kind of value, reads as the given default. Writes take effect at once for
/// readers of the same store; with Begin/Commit they reach the disk as one whole.
class PrefStore {
 public:
  virtual ~PrefStore() = default;

  /// Stores a text under key, replacing any value (of either kind).
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  /// The text under key, or def when the key is absent or holds an integer. A value of a
  /// kind the store never writes (a BLOB or a REAL put there by another program) reads as
  /// its bytes, with a log line, so that a restore reads it or keeps it aside.
  virtual std::string GetString(std::string_view key, std::string_view def = "") const = 0;
  /// Stores an integer under key, replacing any value (of either kind).
  virtual void SetInt(std::string_view key, int64_t value) = 0;
  /// The integer under key, or def when the key is absent or holds a text.
  virtual int64_t GetInt(std::string_view key, int64_t def = 0) const = 0;
  /// True when key holds a value (of any kind).
  virtual bool HasKey(std::string_view key) const = 0;
  /// Removes key; absent keys are fine.
  virtual void DeleteKey(std::string_view key) = 0;
  /// Removes every key.
  virtual void DeleteAll() = 0;
  /// Every key with its value, in ascending key order (values of other kinds as texts).
  virtual std::vector<PrefEntry> Entries() const = 0;

  /// Opens a group of writes that lands as one whole (a save moment). Groups nest: only
  /// the outermost Commit writes; a crash before it leaves the store as it was.
  virtual void Begin() = 0;
  /// Closes the innermost group; the outermost one commits.
  virtual void Commit() = 0;
  /// Drops every write since the outermost Begin (used when a save moment throws).
  virtual void Rollback() = 0;
  /// Why the last save moment did not reach the disk, in a few words ("no space left on the
  /// disk", "the store is read-only", ...); empty when it landed or none has closed yet.
  virtual const std::string& SaveProblem() const;
  /// A quiet moment to fold the write-ahead log back into the file; may do nothing.
  virtual void Checkpoint() {}
  /// The file the store lives in; empty for a store held in memory.
  virtual std::filesystem::path Location() const { return {}; }
  /// Tables beside the keys on this store's own connection, so that their writes join its
  /// save moments; null when it has none (see OpenStoreTables). Used while the store lives.
  virtual std::unique_ptr<StoreTables> OwnTables() const;
};

/// Groups the writes of one save moment: Begin on construction, Commit on destruction
/// (Rollback instead when the scope is left by an exception).
class SaveMoment {
 public:
  explicit SaveMoment(PrefStore& store);
  ~SaveMoment();
  SaveMoment(const SaveMoment&) = delete;
  SaveMoment& operator=(const SaveMoment&) = delete;

 private:
  PrefStore& store_;
  int exceptions_;
};

/// A store held in memory only, for tests.
std::unique_ptr<PrefStore> OpenMemoryStore();

/// A store the game must not use as it is; what() is one line for the player that says
/// what is wrong and what to do. Nothing on disk was changed.
struct StoreRefused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The SQLite store at path (created with its folder when absent). A file that SQLite
/// finds is not a database, or damaged, is moved aside next to it (never deleted), the
/// log names the new place, and a new empty store is started at path. Any other fault
/// (a disk error, a file it may not read or write, another program's database) throws
/// StoreRefused and leaves the file as it was.
std::unique_ptr<PrefStore> OpenSqliteStore(const std::filesystem::path& path);

/// $XDG_DATA_HOME/forjaria/prefs.sqlite, or ~/.local/share/forjaria/prefs.sqlite.
std::filesystem::path DefaultStorePath();

/// Why path cannot hold the store file (it is a folder or another non-file, or a part
/// of it is a file), or "" when a store can be opened or created there.
std::string StorePathProblem(const std::filesystem::path& path);

}  // namespace engine
