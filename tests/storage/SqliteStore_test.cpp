// What only the SQLite store does: keep values across runs and never lose a file.

#include "engine/storage/SqliteStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <random>

#include "TempFolder.h"
#include "engine/platform/Log.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps every byte as it is. A file that cannot be opened gives an empty string, not
// an error.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content. The temporary stream is flushed and closed at the end of the
// statement, so the bytes are on file when this returns. It does not create missing folders.
void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The files moved aside next to path ("<name>.unreadable-..."), companions left out.
std::vector<fs::path> MovedAside(const fs::path& path) {
  std::vector<fs::path> out;
  // For "prefs.sqlite" this is "prefs.sqlite.unreadable-"; whatever follows it makes the name
  // unique.
  const std::string prefix = path.filename().string() + ".unreadable-";
  for (const auto& entry : fs::directory_iterator(path.parent_path())) {
    const std::string name = entry.path().filename().string();
    // A moved store may bring its -wal and -shm files along; skipping them makes the result one
    // path per moved store, which is what the tests count.
    if (name.starts_with(prefix) && !name.ends_with("-wal") && !name.ends_with("-shm")) out.push_back(entry.path());
  }
  return out;
}

class SqliteStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::log::ClearLines(); }
  TempFolder folder;
  // Initialised from folder, so it has to stay declared after it.
  const fs::path path = folder / "prefs.sqlite";
};

TEST_F(SqliteStoreTest, ValuesSurviveReopening) {
  {
    auto store = engine::OpenSqliteStore(path);
    store->SetString("nome", "Ação");
    store->SetInt("gold", -42);
    // Declared after store and so destroyed before it: the commit happens while the store is still
    // open.
    engine::SaveMoment moment(*store);
    store->SetInt("gen", 7);
  }
  auto store = engine::OpenSqliteStore(path);
  EXPECT_EQ(store->GetString("nome"), "Ação");
  EXPECT_EQ(store->GetInt("gold"), -42);
  EXPECT_EQ(store->GetInt("gen"), 7);
  // The kind survives reopening too: a stored integer still does not read as text.
  EXPECT_EQ(store->GetString("gold", "d"), "d");
  EXPECT_EQ(store->Location(), path);
  EXPECT_TRUE(MovedAside(path).empty());
}

// Stores written by the first builds kept their rows in a WITHOUT ROWID table; opening one
// moves every row, texts and integers alike, to the table the store makes now.
TEST_F(SqliteStoreTest, AStoreOfTheFirstShapeMovesToATableOfRows) {
  // Larger than SQLite's biggest page, 65536 bytes, so the value spills onto overflow pages
  // whatever the page size and the move has to carry those too.
  const std::string longText(300000, 'x');
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  // WAL mode is recorded in the file itself, so the store meets a database already in that mode.
  sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
  sqlite3_exec(db, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID", nullptr, nullptr,
               nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO prefs VALUES('equipamentos', ?1), ('gold', 42), ('nome', 'Ação')", -1, &insert,
                     nullptr);
  // SQLITE_STATIC means SQLite keeps the pointer and makes no copy, so longText must stay alive
  // and unchanged until the statement is finalized.
  sqlite3_bind_text(insert, 1, longText.data(), static_cast<int>(longText.size()), SQLITE_STATIC);
  ASSERT_EQ(sqlite3_step(insert), SQLITE_DONE);
  sqlite3_finalize(insert);
  sqlite3_close(db);

  // Reads the table's CREATE text through a connection of its own, so it reports what is committed
  // in the file and not what the store believes.
  const auto shape = [&] {
    sqlite3* check = nullptr;
    sqlite3_open(path.c_str(), &check);
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(check, "SELECT sql FROM sqlite_schema WHERE name = 'prefs'", -1, &q, nullptr);
    // The column's text belongs to the statement and is freed with it, so it is copied into sql
    // before sqlite3_finalize.
    std::string sql = sqlite3_step(q) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(q, 0)) : "";
    sqlite3_finalize(q);
    sqlite3_close(check);
    return sql;
  };
  for (int open = 0; open < 2; ++open) {  // the second opening finds the new shape and leaves it
    auto store = engine::OpenSqliteStore(path);
    EXPECT_EQ(store->GetString("equipamentos"), longText);
    EXPECT_EQ(store->GetInt("gold"), 42);
    EXPECT_EQ(store->GetString("nome"), "Ação");
    EXPECT_EQ(store->Entries().size(), 3u);
    // Overwriting an existing key must work in the table that was moved to, since replacing a row
    // relies on the key still being unique there.
    store->SetInt("gold", 43);
    EXPECT_EQ(store->GetInt("gold"), 43);
    // Puts 42 back, which the second pass expects to read.
    store->SetInt("gold", 42);
    EXPECT_EQ(shape().find("WITHOUT ROWID"), std::string::npos) << shape();
  }
  for (const std::string& line : engine::log::Lines()) EXPECT_EQ(line.find("could not"), std::string::npos) << line;
}

TEST_F(SqliteStoreTest, OtherConnectionsSeeAMomentOnlyAtTheOutermostCommit) {
  auto writer = engine::OpenSqliteStore(path);
  auto reader = engine::OpenSqliteStore(path);
  writer->Begin();
  writer->Begin();
  writer->SetInt("gen", 1);
  writer->Commit();
  // The inner Commit closes just the second Begin. The reader has its own connection, so it would
  // see "gen" if anything had reached the file.
  EXPECT_FALSE(reader->HasKey("gen"));
  writer->Commit();
  EXPECT_EQ(reader->GetInt("gen"), 1);
}

TEST_F(SqliteStoreTest, RolledBackMomentNeverReachesTheFile) {
  {
    auto store = engine::OpenSqliteStore(path);
    store->SetInt("gen", 1);
    store->Begin();
    store->SetInt("gen", 2);
    store->Rollback();
    store->Begin();
    store->SetInt("gen", 3);
    // closed with the moment still open, as in a crash
  }
  // SQLite discards an open transaction when its connection closes, so neither the rolled-back 2
  // nor the unfinished 3 is found.
  EXPECT_EQ(engine::OpenSqliteStore(path)->GetInt("gen"), 1);
}

TEST_F(SqliteStoreTest, FailedWriteIsLoggedWithItsKeyAndDropsItsMoment) {
  auto store = engine::OpenSqliteStore(path);
  store->SetInt("gen", 1);
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  // Makes one write fail on demand: the trigger aborts inserts of the key "refused" and lets
  // others through. It is added from a second connection while the store is open, and it stays in
  // the file.
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'refused' "
                         "BEGIN SELECT RAISE(ABORT, 'refused by the test'); END",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  engine::log::ClearLines();
  {
    engine::SaveMoment moment(*store);
    store->SetInt("gen", 2);
    // Fails inside the moment and takes the earlier "gen" = 2 with it. The next write succeeds as
    // a call but belongs to a moment already dropped, so "after" is absent too.
    store->SetString("refused", "x");
    store->SetString("after", "y");
  }
  EXPECT_TRUE(engine::log::Contains("\"refused\""));
  EXPECT_EQ(store->GetInt("gen"), 1);
  EXPECT_FALSE(store->HasKey("after"));
  // The failure ends with its moment; this write stands alone and lands.
  store->SetInt("gen", 3);
  // Closes the store first, so the value below is read from the file by a new one.
  store.reset();
  EXPECT_EQ(engine::OpenSqliteStore(path)->GetInt("gen"), 3);
}

// A store with enough keys to span many pages, then one page overwritten.
std::string DamagedStore(const fs::path& path) {
  {
    // The inner block closes the store before the bytes are read: in WAL mode, committed rows can
    // sit in the -wal file until the last connection closes.
    auto store = engine::OpenSqliteStore(path);
    engine::SaveMoment moment(*store);
    // 200 values of 500 bytes make about 100000 bytes, some 25 pages of 4096, so the overwritten
    // range is sure to be in use.
    for (int i = 0; i < 200; ++i) store->SetString("key" + std::to_string(i), std::string(500, 'v'));
  }
  std::string bytes = ReadBytes(path);
  // Spares the first 4096 bytes, which hold SQLite's header, so the file still passes for a
  // database and the damage shows only when its pages are examined. The result is returned, not
  // written back.
  for (size_t i = 4096; i < 8192 && i < bytes.size(); ++i) bytes[i] = '\xAB';
  return bytes;
}

// The table has the store's name but a single column x, so recognising a store by the name alone
// would be wrong.
std::string OtherShapeStore(const fs::path& path) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE prefs(x); INSERT INTO prefs VALUES(1)", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return ReadBytes(path);
}

// The fixed seed gives the same bytes on every run, so a failure can be repeated. Each 32-bit
// number is cut down to its low byte.
std::string RandomBytes(const fs::path&) {
  std::mt19937 random(7);
  std::string bytes(4096, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// A kind of damage. make may leave a file at the path while building its bytes; the test then
// writes the returned bytes over it.
struct Unusable {
  const char* name;
  std::function<std::string(const fs::path&)> make;  // the file's bytes
};

void PrintTo(const Unusable& param, std::ostream* os) { *os << param.name; }

// SqliteStoreTest already derives from testing::Test, so parameters come from WithParamInterface;
// TestWithParam would bring in a second Test base.
class UnusableFileTest : public SqliteStoreTest, public ::testing::WithParamInterface<Unusable> {};

INSTANTIATE_TEST_SUITE_P(Files, UnusableFileTest,
                         ::testing::Values(Unusable{"RandomBytes", RandomBytes},
                                           Unusable{"Text",
                                                    [](const fs::path&) { return std::string("not a database\n"); }},
                                           Unusable{"DamagedPage", DamagedStore}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_P(UnusableFileTest, IsMovedAsideIntactAndANewStoreStarts) {
  const std::string bytes = GetParam().make(path);
  WriteBytes(path, bytes);
  // The cast makes a copy, leaving path itself unchanged, and += extends the file name where /
  // would add a component. A log left behind would sit beside the new store, so it has to move
  // with its database.
  WriteBytes(fs::path(path) += "-wal", "stale log");
  engine::log::ClearLines();

  auto store = engine::OpenSqliteStore(path);

  const auto aside = MovedAside(path);
  // ASSERT stops the test here, since the lines below index aside[0].
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(ReadBytes(aside[0]), bytes);
  EXPECT_EQ(ReadBytes(fs::path(aside[0]) += "-wal"), "stale log");
  EXPECT_TRUE(engine::log::Contains(aside[0].string()));
  EXPECT_TRUE(store->Entries().empty());
  store->SetInt("gen", 1);
  store.reset();
  // Reopening shows that the replacement is a sound store: its value is back, and the count below
  // stays at 1 because nothing was moved a second time.
  EXPECT_EQ(engine::OpenSqliteStore(path)->GetInt("gen"), 1);
  EXPECT_EQ(MovedAside(path).size(), 1u);
}

TEST_F(SqliteStoreTest, EachUnusableFileGetsItsOwnPlace) {
  for (int i = 0; i < 3; ++i) {
    // Overwrites the store that the previous pass created with new garbage at the same path. The
    // moves follow one another quickly, so names must differ even within a short time, or one
    // would replace another.
    WriteBytes(path, "garbage " + std::to_string(i));
    engine::OpenSqliteStore(path);
  }
  EXPECT_EQ(MovedAside(path).size(), 3u);
}

TEST_F(SqliteStoreTest, EmptyFileIsTakenAsANewStore) {
  // SQLite takes a zero-length file as an empty database, so there is nothing to preserve and
  // nothing is moved.
  WriteBytes(path, "");
  auto store = engine::OpenSqliteStore(path);
  store->SetInt("gen", 1);
  EXPECT_EQ(store->GetInt("gen"), 1);
  EXPECT_TRUE(MovedAside(path).empty());
}

TEST_F(SqliteStoreTest, MissingFoldersAreCreated) {
  const fs::path deep = folder / "a" / "b" / "prefs.sqlite";
  engine::OpenSqliteStore(deep)->SetInt("gen", 1);
  EXPECT_TRUE(fs::is_regular_file(deep));
  EXPECT_EQ(engine::OpenSqliteStore(deep)->GetInt("gen"), 1);
}

// Faults that are not damage: the file is left exactly as it was and the start refused.
struct Refused {
  const char* name;
  std::function<void(const fs::path&)> make;  // puts the fault at or around path
  const char* says;                           // a piece of the player's line
};

void PrintTo(const Refused& param, std::ostream* os) { *os << param.name; }

// A sound store, so that the fault placed beside it is the sole reason to refuse.
void GoodStore(const fs::path& path) {
  auto store = engine::OpenSqliteStore(path);
  store->SetInt("gen", 5);
}

// A valid SQLite file without a prefs table: readable and undamaged, so moving it aside would take
// away another program's data.
void ForeignDatabase(const fs::path& path) {
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_exec(db, "CREATE TABLE songs(title); INSERT INTO songs VALUES('x')", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

class RefusedStoreTest : public SqliteStoreTest, public ::testing::WithParamInterface<Refused> {};

// FolderIsAFile gets "<folder>/blocker/prefs.sqlite", so going up two parents and adding "blocker"
// puts a plain file exactly where the store's folder should be. An ASSERT inside one of these
// lambdas leaves the lambda, not the test.
INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedStoreTest,
    ::testing::Values(
        Refused{"WalIsAFolder",
                [](const fs::path& p) {
                  GoodStore(p);
                  fs::create_directory(fs::path(p) += "-wal");
                },
                "is not a regular file"},
        Refused{"StoreIsAFifo", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0600), 0); },
                "is not a regular file"},
        Refused{"StoreIsAFolder", [](const fs::path& p) { fs::create_directory(p); }, "is not a regular file"},
        Refused{"FolderIsAFile", [](const fs::path& p) { WriteBytes(p.parent_path().parent_path() / "blocker", "x"); },
                "plain files you may read and write"},
        Refused{"AnotherProgramsDatabase", ForeignDatabase, "another program"},
        Refused{"TableOfAnotherShape", [](const fs::path& p) { OtherShapeStore(p); }, "another program"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_P(RefusedStoreTest, IsLeftAsItWasAndTheOpenRefused) {
  // FolderIsAFile puts a plain file where the store's folder should be.
  const fs::path store = std::string(GetParam().name) == "FolderIsAFile" ? folder / "blocker" / "prefs.sqlite" : path;
  GetParam().make(store);
  std::string before;
  // Reading is limited to regular files: opening the FIFO would block waiting for a writer, and a
  // folder has no bytes. In those cases before stays empty and the comparison further down is
  // skipped.
  if (fs::is_regular_file(store)) before = ReadBytes(store);

  try {
    engine::OpenSqliteStore(store);
    FAIL() << "opened";
  } catch (const engine::StoreRefused& e) {
    const std::string line = e.what();
    EXPECT_NE(line.find(GetParam().says), std::string::npos) << line;
    // The message is shown as one line, so it must not contain a line break.
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
  }
  if (!before.empty()) {
    EXPECT_EQ(ReadBytes(store), before);
  }
  EXPECT_TRUE(MovedAside(path).empty());
  EXPECT_FALSE(fs::exists(fs::path(path) += "-journal"));
}

TEST_F(SqliteStoreTest, AnotherProgramsDatabaseGetsNoTableAndKeepsItsJournalMode) {
  ForeignDatabase(path);
  EXPECT_THROW(engine::OpenSqliteStore(path), engine::StoreRefused);
  sqlite3* db = nullptr;
  sqlite3_open(path.c_str(), &db);
  sqlite3_stmt* stmt = nullptr;
  // group_concat joins all names in the schema with commas into one row, so exactly "songs" proves
  // that no table or index was added; an extra prefs table would give "songs,prefs".
  sqlite3_prepare_v2(db, "SELECT group_concat(name) FROM sqlite_schema", -1, &stmt, nullptr);
  ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
  EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)), "songs");
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  EXPECT_FALSE(fs::exists(fs::path(path) += "-wal"));
}

TEST_F(SqliteStoreTest, ReportingNamesWhereTheUnreadableFileWent) {
  WriteBytes(path, "not a database at all");
  engine::SqliteOpened opened = engine::OpenSqliteStoreReporting(path, engine::SqliteSync::Full);
  ASSERT_TRUE(opened.store);
  // Compares whole vectors: exactly one file was moved, and it is the one reported.
  ASSERT_EQ(MovedAside(path), std::vector<fs::path>{opened.movedAside});
  EXPECT_FALSE(opened.reason.empty());
  // The file is now a good store, so a second opening reports no move, even with the first store
  // still open.
  EXPECT_TRUE(engine::OpenSqliteStoreReporting(path, engine::SqliteSync::Full).movedAside.empty());
}

TEST_F(SqliteStoreTest, TryOpenNamesTheProblemAndMovesNothing) {
  WriteBytes(path, "not a database");
  engine::SqliteOpenError error;
  // Unlike OpenSqliteStore, this neither moves the file nor starts a new store: it returns an
  // empty pointer and fills error.
  EXPECT_FALSE(engine::TryOpenSqliteStore(path, engine::SqliteSync::Full, &error));
  EXPECT_EQ(error.code, SQLITE_NOTADB);
  // InUse tells a file held by someone else from one that cannot be read; this one is simply not a
  // database.
  EXPECT_FALSE(error.InUse());
  EXPECT_EQ(ReadBytes(path), "not a database");
}

TEST_F(SqliteStoreTest, CheckpointKeepsEverything) {
  auto store = engine::OpenSqliteStore(path);
  store->SetString("a", std::string(10000, 'a'));
  store->Begin();
  store->SetInt("b", 2);
  store->Checkpoint();  // inside a moment: waits for a quiet moment
  store->Commit();
  store->Checkpoint();
  EXPECT_EQ(store->GetInt("b"), 2);
  store.reset();
  EXPECT_EQ(engine::OpenSqliteStore(path)->GetString("a").size(), 10000u);
  // Neither the call inside the moment nor the one after it may log a complaint about
  // checkpointing.
  EXPECT_FALSE(engine::log::Contains("checkpoint"));
}

}  // namespace
