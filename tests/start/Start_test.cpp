// What the player sees when the game cannot start as asked: one line on the terminal and
// exit code 2, with the store left as it was; and what a store moved aside tells them.

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "engine/storage/StoreLock.h"

namespace {

namespace fs = std::filesystem;

// Runs the built game as a separate process and judges it from outside: its exit code, its lines
// on standard error, and the store it leaves behind. RunGame starts it through the shell, keeps
// what it writes in a temporary folder and gathers an Outcome; ExpectRefused checks the shape that
// refusals share. The tests spoil or occupy a store, a save text or a data file, try a start, then
// look at what is left. Two tests need the game alive while they act, so they fork it themselves
// and talk to it over pipes.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Outcome {
  int code = -1;
  std::vector<std::string> lines;  // standard error
};

// Runs the game headless on store with a script that quits at once. The log's copy on
// stderr is off, so that only what the player is told is there.
Outcome RunGame(const TempFolder& folder, const fs::path& store, const std::string& extra = "") {
  const fs::path script = folder / "quit.drv";
  // The stream is a temporary, closed at the end of this statement, so the script is on disk
  // before the game reads it.
  std::ofstream(script) << "quit\n";
  const fs::path err = folder / "stderr.txt";
  // The paths are quoted for the shell, but extra is pasted in as it stands, so callers quote
  // their own. The timeout turns a start that hangs into a failed test instead of a test run that
  // does not end.
  const std::string command = "FORJARIA_LOG_STDERR=0 timeout 60 " + std::string(FORJARIA_EXE) +
                              " --headless --store '" + store.string() + "' --log '" + (folder / "game.log").string() +
                              "' --script '" + script.string() + "' " + extra + " >/dev/null 2>'" + err.string() + "'";
  const int status = std::system(command.c_str());
  Outcome out;
  // This is the shell's status. A game stopped by the timeout reads 124, and -1 stands for a shell
  // that did not exit normally; neither can pass for the 0 or 2 the tests expect.
  out.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::istringstream lines(ReadBytes(err));
  for (std::string line; std::getline(lines, line);) out.lines.push_back(line);
  return out;
}

void ExpectRefused(const Outcome& out, const std::string& says) {
  EXPECT_EQ(out.code, 2);
  // The message is built only when the count is not one, so a list that is not empty has a second
  // line to show.
  ASSERT_EQ(out.lines.size(), 1u) << (out.lines.empty() ? "" : out.lines[1]);
  // rfind from position 0 can match only there, which makes this a test of how the line starts.
  EXPECT_EQ(out.lines[0].rfind("forjaria: ", 0), 0u) << out.lines[0];
  EXPECT_NE(out.lines[0].find(says), std::string::npos) << out.lines[0];
}

// Lets the game make its own store, so that a later refusal comes from what the test does to it
// and not from a missing or foreign file.
void GoodStore(const TempFolder& folder, const fs::path& store) {
  ASSERT_EQ(RunGame(folder, store).code, 0);
  ASSERT_TRUE(fs::is_regular_file(store));
}

TEST(GameStart, ASecondCopyOnAStoreInUseSaysSoAndLeaves) {
  TempFolder folder;
  const fs::path store = folder / "prefs.sqlite";
  // The first copy plays until its standard input closes; its echo shows it has started.
  int input[2], output[2];
  ASSERT_EQ(pipe(input), 0);
  ASSERT_EQ(pipe(output), 0);
  const pid_t first = fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    dup2(input[0], 0);
    dup2(output[1], 1);
    // The child must drop its copy of the write end: while it held one, its own standard input
    // would never reach the end, and closing the parent's end would not stop it.
    close(input[1]);
    close(output[0]);
    setenv("FORJARIA_LOG_STDERR", "0", 1);
    execl(FORJARIA_EXE, FORJARIA_EXE, "--headless", "--store", store.c_str(), "--log", (folder / "first.log").c_str(),
          static_cast<char*>(nullptr));
    // Reached only when execl fails. _exit skips the exit handlers and buffered output copied from
    // the test process, and 127 fails the exit check below.
    _exit(127);
  }
  close(input[0]);
  // With the parent's copy closed, a child that dies early ends the read loop below with 0 bytes
  // instead of leaving it waiting.
  close(output[1]);
  ASSERT_EQ(write(input[1], "echo started\n", 13), 13);
  std::string said;
  char c;
  while (said.find("started") == std::string::npos && read(output[0], &c, 1) == 1) said += c;
  // Without waiting for the echo, the second copy could reach the store first and the first one
  // would be refused.
  ASSERT_NE(said.find("started"), std::string::npos);

  ExpectRefused(RunGame(folder, store), "in use by another copy of the game");

  // The end of its input is what lets the first copy finish, so this comes before waitpid, which
  // would otherwise wait for ever.
  close(input[1]);
  close(output[0]);
  int status = 0;
  waitpid(first, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // The claim on the store ends with the process that held it: the same start now succeeds.
  EXPECT_EQ(RunGame(folder, store).code, 0);
}

// A headless game driven over standard input (or in a long advance) and told to stop
// closes as at the end of its script: it saves and exits 0.
TEST(GameStart, AHeadlessGameToldToStopSavesAndEnds) {
  // The empty case leaves the game blocked reading its input when the signal comes; the other
  // leaves it in the middle of a long command.
  for (const char* waits : {"", "advance 100000 60\n"}) {
    TempFolder folder;
    const fs::path store = folder / "prefs.sqlite";
    int input[2], output[2];
    ASSERT_EQ(pipe(input), 0);
    ASSERT_EQ(pipe(output), 0);
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
      dup2(input[0], 0);
      dup2(output[1], 1);
      close(input[1]);
      close(output[0]);
      setenv("FORJARIA_LOG_STDERR", "0", 1);
      execl(FORJARIA_EXE, FORJARIA_EXE, "--headless", "--store", store.c_str(), "--log", (folder / "game.log").c_str(),
            static_cast<char*>(nullptr));
      _exit(127);
    }
    close(input[0]);
    close(output[1]);
    // The 7 seconds advanced are the played time that the closing save has to hold. The long
    // advance comes after the echo, so reading "started" means it is next in line.
    const std::string lines = std::string("click StartButton\nadvance 7\necho started\n") + waits;
    ASSERT_EQ(write(input[1], lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
    std::string said;
    char c;
    while (said.find("started") == std::string::npos && read(output[0], &c, 1) == 1) said += c;
    ASSERT_NE(said.find("started"), std::string::npos);
    // Gives the game a moment to get from the echo into the wait or the advance that the signal is
    // meant to interrupt.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const auto asked = std::chrono::steady_clock::now();
    kill(game, SIGTERM);
    int status = 0;
    waitpid(game, &status, 0);
    EXPECT_LT(std::chrono::steady_clock::now() - asked, std::chrono::seconds(5)) << waits;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << waits << " status " << status;
    // Closed only after the game has ended, so the end of its input cannot be what stopped it.
    close(input[1]);
    close(output[0]);
    // The closing save holds the time played.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'jsonStats'", -1, &q, nullptr);
    ASSERT_EQ(sqlite3_step(q), SQLITE_ROW) << waits;
    // Copied into a string before the statement is finalized, as the column's text belongs to the
    // statement and goes with it.
    const std::string stats = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
    sqlite3_finalize(q);
    sqlite3_close(db);
    EXPECT_EQ(stats.find("\"tempoOnline\":0,"), std::string::npos) << stats;
  }
}

TEST(GameStart, AStoreOutOfReachIsLeftAsItWas) {
  TempFolder folder;
  const fs::path store = folder / "prefs.sqlite";
  GoodStore(folder, store);
  const std::string bytes = ReadBytes(store);
  // SQLite keeps its write-ahead log beside the database under this name, and a directory there
  // blocks it. += adds to the name itself, where / would have made a path below the store.
  fs::create_directory(fs::path(store) += "-wal");
  ExpectRefused(RunGame(folder, store), "-wal is not a regular file");
  EXPECT_EQ(ReadBytes(store), bytes);
  fs::remove(fs::path(store) += "-wal");
  // With the obstacle gone the same store opens again, so the refusal left no mark on it.
  EXPECT_EQ(RunGame(folder, store).code, 0);
}

TEST(GameStart, AnotherProgramsDatabaseIsRefusedUntouched) {
  TempFolder folder;
  const fs::path store = folder / "music.db";
  sqlite3* db = nullptr;
  sqlite3_open(store.c_str(), &db);
  // A sound SQLite file with a table that is not the game's, so it cannot be refused merely for
  // being unreadable.
  sqlite3_exec(db, "CREATE TABLE songs(title); INSERT INTO songs VALUES('x')", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  const std::string bytes = ReadBytes(store);
  ExpectRefused(RunGame(folder, store), "a database of another program");
  EXPECT_EQ(ReadBytes(store), bytes);
  // A refused start must not leave a lock file beside a database that belongs to something else.
  EXPECT_FALSE(fs::exists(fs::path(store) += ".lock"));
}

TEST(GameStart, AStoreMovedAsideIsNamedToThePlayer) {
  TempFolder folder;
  const fs::path store = folder / "prefs.sqlite";
  std::ofstream(store) << "these bytes are no database";
  const Outcome out = RunGame(folder, store);
  // Unlike the refusals this start goes on, with a new game, so the code is 0 and the one line is
  // a notice.
  EXPECT_EQ(out.code, 0);
  ASSERT_EQ(out.lines.size(), 1u);
  const size_t at = out.lines[0].find("it was kept as ");
  ASSERT_NE(at, std::string::npos) << out.lines[0];
  // "it was kept as " is 15 characters long, so the file's name starts at at + 15 and runs up to "
  // and a new game".
  const std::string aside = out.lines[0].substr(at + 15, out.lines[0].find(" and a new game") - at - 15);
  EXPECT_EQ(ReadBytes(aside), "these bytes are no database");
  EXPECT_NE(ReadBytes(folder / "game.log").find(aside), std::string::npos);
}

TEST(GameStart, ASaveTextThatIsNotAPlainFileIsRefusedAtOnce) {
  TempFolder folder;
  const fs::path fifo = folder / "save.txt";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);  // reading it would block for ever
  // If the game did block on the FIFO, the timeout would end it with 124, and the check for code 2
  // would fail.
  ExpectRefused(RunGame(folder, folder / "prefs.sqlite", "--import '" + fifo.string() + "'"), "is not a regular file");
}

// The stored game goes into a backup before an import replaces it; when that backup cannot
// be written (here a backups table of another shape), nothing is imported.
TEST(GameStart, AnImportWhoseBackupCannotBeWrittenLeavesTheStoredGame) {
  TempFolder folder;
  const fs::path store = folder / "prefs.sqlite";
  GoodStore(folder, store);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
  // Puts a recognisable game in the store and a t_backups table with nothing but a key, so that
  // writing the backup fails on a column it lacks.
  ASSERT_EQ(sqlite3_exec(db,
                         "INSERT INTO prefs(key, value) VALUES('jsonStats', '{\"gold\":7}'); "
                         "CREATE TABLE t_backups(key TEXT PRIMARY KEY)",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  ExpectRefused(RunGame(folder, store, "--import '" FORJARIA_SCRIPTS "/two_bronze_units.save'"),
                "was not imported: the stored game could not be kept as a backup (table t_backups has no column");
  ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
  std::string stats;
  sqlite3_exec(
      db, "SELECT value FROM prefs WHERE key = 'jsonStats'",
      [](void* out, int, char** values, char**) {
        *static_cast<std::string*>(out) = values[0] ? values[0] : "";
        // A callback that returns anything but 0 makes sqlite3_exec stop with an error.
        return 0;
      },
      &stats, nullptr);
  sqlite3_close(db);
  EXPECT_EQ(stats, "{\"gold\":7}");
}

// A copy of the shipped assets with one data file replaced.
class DataFileStart : public ::testing::Test {
 protected:
  // Each test works on its own copy, since the cases delete and replace files in it.
  void SetUp() override { fs::copy(FORJARIA_ASSETS_SRC, assets, fs::copy_options::recursive); }
  Outcome Run() { return RunGame(folder, folder / "prefs.sqlite", "--assets '" + assets.string() + "'"); }
  // Has to stay above assets, whose initialiser uses it: members are initialised in the order they
  // are declared.
  TempFolder folder;
  const fs::path assets = folder / "assets";
};

TEST_F(DataFileStart, EachBadFileIsRefusedInOneLineNamingIt) {
  const fs::path ores = assets / "data" / "ores.json";
  // The base for the edited ore files. "Iron" with its quotes is the 6 characters replaced to give
  // two ores one name; the repeated member replaces 0 characters, which inserts a second "en"
  // before the Portuguese name.
  const std::string shipped = ReadBytes(ores);
  const struct {
    const char* name;
    const char* file;
    std::string text;  // "" for a FIFO in its place
    const char* says;
  } cases[] = {
      {"empty label table", "labels.json", R"({"data":[]})", "labels.json: holds 0 labels"},
      {"ores file is a FIFO", "ores.json", "", "ores.json: is not a regular file"},
      {"two ores of one name", "ores.json", std::string(shipped).replace(shipped.find("\"Iron\""), 6, "\"Copper\""),
       "is already the name of ore 0"},
      {"deeply nested messages", "messages.json", std::string(70000, '[') + std::string(70000, ']'),
       "messages.json: nested deeper"},
      {"a member given twice", "ores.json",
       std::string(shipped).replace(shipped.find("\"pt_br\": \"Cobre\""), 0, "\"en\": \"Brass\", "),
       "ores.json: holds a repeated member \"en\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = assets / "data" / c.file;
    const std::string before = ReadBytes(file);
    // mkfifo fails on a name that exists, so the shipped file has to go first.
    fs::remove(file);
    if (c.text.empty())
      ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    else
      std::ofstream(file, std::ios::binary) << c.text;
    ExpectRefused(Run(), c.says);
    // The FIFO must be removed before the file is restored: opening it for writing would block
    // with no reader at the other end.
    fs::remove(file);
    std::ofstream(file, std::ios::binary) << before;
  }
  // With every file put back the game starts, so the refusals came from the replaced files and not
  // from the copy of the assets.
  EXPECT_EQ(Run().code, 0);
}

}  // namespace
