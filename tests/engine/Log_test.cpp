// The diagnostic log: every level in its file, only warnings and errors on the terminal
// unless verbose, and a file that rotates instead of growing without end.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/Log.h"
#include "tests/storage/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// The log is reached through free functions and its settings outlast a test, so each test has to
// leave them as the next one expects. The folder is declared before the path because members are
// initialised in that order and the path is read from it.
class LogTest : public ::testing::Test {
 protected:
  void TearDown() override {
    engine::log::CloseFile();
    engine::log::SetVerbose(false);
    engine::log::SetStderr(true);
  }
  // A file that cannot be opened reads as an empty string, so the searches for logged lines then
  // fail.
  static std::string Read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  TempFolder folder;
  fs::path dir = folder.path();
};

TEST_F(LogTest, TheTerminalShowsWarningsAndErrorsAndTheFileEverything) {
  struct Case {
    bool verbose;
    bool debugOnTerminal;
  } cases[] = {{false, false}, {true, true}};
  for (const Case& c : cases) {
    const fs::path file = dir / (c.verbose ? "verbose.log" : "quiet.log");
    // Opened before the capture begins, so the path looked for below has to come out along with
    // the logged lines.
    ASSERT_TRUE(engine::log::OpenFile(file));
    EXPECT_EQ(engine::log::FilePath(), file);
    engine::log::SetStderr(true);
    engine::log::SetVerbose(c.verbose);
    ::testing::internal::CaptureStderr();
    // The braces check that the text is written as it stands and not taken as a format string.
    engine::log::Debug("a quiet {} line");
    engine::log::Warning("a loud line");
    const std::string terminal = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(terminal.find("[debug] a quiet {} line") != std::string::npos, c.debugOnTerminal) << terminal;
    EXPECT_NE(terminal.find("[warning] a loud line"), std::string::npos) << terminal;
    EXPECT_NE(terminal.find(file.string()), std::string::npos) << "the terminal says where the log is";
    // The file is read while the log still has it open, so both lines must have been flushed by
    // now.
    const std::string logged = Read(file);
    EXPECT_NE(logged.find("[debug] a quiet {} line"), std::string::npos) << logged;
    EXPECT_NE(logged.find("[warning] a loud line"), std::string::npos) << logged;
    engine::log::CloseFile();
  }
}

TEST_F(LogTest, AFullFileRotatesAndOnlyAFewOlderOnesAreKept) {
  const fs::path file = dir / "game.log";
  constexpr uint64_t kBytes = 4000;
  ASSERT_TRUE(engine::log::OpenFile(file, kBytes, 2));
  engine::log::SetStderr(false);
  const std::string line(100, 'x');
  // 500 lines of at least 101 bytes make over 50,000 bytes, far more than the three files of about
  // 4000 that may remain.
  for (int i = 0; i < 500; ++i) engine::log::Debug(line);  // about 12 files' worth
  engine::log::CloseFile();
  int files = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    ++files;
    // The extra 200 bytes leave room for a last line that passes the limit.
    EXPECT_LE(entry.file_size(), kBytes + 200) << entry.path();
  }
  EXPECT_EQ(files, 3) << "the file and two older ones";
  EXPECT_TRUE(fs::exists(dir / "game.1.log"));
  EXPECT_TRUE(fs::exists(dir / "game.2.log"));
}

// A large game logs its stored texts at every save: the file gets the start of each, and
// the tail does not grow with the time played.
TEST_F(LogTest, LongLinesAreCutInTheFileAndTheTailKeepsItsBound) {
  const fs::path file = dir / "game.log";
  ASSERT_TRUE(engine::log::OpenFile(file));
  engine::log::SetStderr(false);
  engine::log::ClearLines();
  // The two braces bring the length to 300002, the number that the cut line must report.
  const std::string text = "{" + std::string(300000, 'x') + "}";
  // Together these are about 12 million bytes, over the tail's bound of 4 MiB, so the oldest have
  // to go; at most 13 of them fit.
  for (int save = 0; save < 40; ++save) engine::log::Debug(text);
  engine::log::Debug("short");
  engine::log::CloseFile();
  const std::string logged = Read(file);
  // Allows 17 KiB for each long line, 696,320 bytes in all, where whole lines would take about 12
  // million.
  EXPECT_LT(logged.size(), 40u * 17 * 1024);
  EXPECT_NE(logged.find("x ... (300002 bytes in all; the rest is left out)\n"), std::string::npos);
  EXPECT_NE(logged.find("[debug] short\n"), std::string::npos);
  const auto lines = engine::log::Lines();
  size_t bytes = 0;
  for (const std::string& line : lines) bytes += line.size();
  EXPECT_LE(bytes, 4u * 1024 * 1024);
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], text) << "the tail keeps lines whole";
  EXPECT_EQ(lines.back(), "short");
  // One line over the bound stays, as the newest.
  engine::log::ClearLines();
  // At 5 MiB this line alone is over the bound. Dropping lines until the rest fits would leave
  // nothing, so the newest is exempt.
  const std::string huge(5 * 1024 * 1024, 'y');
  engine::log::Debug(huge);
  EXPECT_EQ(engine::log::Lines(), std::vector<std::string>{huge});
}

TEST_F(LogTest, AFileThatCannotBeOpenedLeavesTheLogGoing) {
  // A folder already has the log's name, which makes opening it as a file fail.
  fs::create_directories(dir / "folder.log");
  EXPECT_FALSE(engine::log::OpenFile(dir / "folder.log"));
  EXPECT_TRUE(engine::log::FilePath().empty());
  engine::log::SetStderr(false);
  // Emptied first, so that a match can only come from the warning below.
  engine::log::ClearLines();
  engine::log::Warning("still written");
  EXPECT_TRUE(engine::log::Contains("still written"));
}

}  // namespace
