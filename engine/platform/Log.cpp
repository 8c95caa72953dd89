// The log on spdlog: one logger with a stderr sink and, once opened, a rotating file sink,
// each at its own level. spdlog is slow to compile, so this is the only file that sees it.

#include "engine/platform/Log.h"

#include <spdlog/logger.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

namespace engine::log {
namespace {

constexpr size_t kTailLimit = 20000;
// A large game's stored texts reach the log whole at every save (hundreds of KB each): the
// tail keeps at most this many bytes of lines, and the file and the terminal get only the
// start of a longer line, so neither memory nor the file's history is taken by them.
constexpr size_t kTailBytes = 4 * 1024 * 1024;
constexpr size_t kLineBytes = 16 * 1024;

spdlog::level::level_enum toSpd(Level level) {
  switch (level) {
    case Level::Debug:
      return spdlog::level::debug;
    case Level::Info:
      return spdlog::level::info;
    case Level::Warning:
      return spdlog::level::warn;
    case Level::Error:
      return spdlog::level::err;
  }
  return spdlog::level::err;
}

// The terminal's copy: "[warning] text". The first line shown also says where the whole
// log is, since the terminal only gets the lines that matter most.
class TerminalSink : public spdlog::sinks::base_sink<std::mutex> {
 public:
  void SetLogPath(std::string path) {
    std::lock_guard lock(mutex_);
    logPath_ = std::move(path);
    pointedAtLog_ = false;
  }

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    spdlog::memory_buf_t text;
    formatter_->format(msg, text);
    std::fwrite(text.data(), 1, text.size(), stderr);
    if (!pointedAtLog_ && !logPath_.empty() && msg.level >= spdlog::level::warn) {
      pointedAtLog_ = true;
      std::fprintf(stderr, "(the whole log is in %s)\n", logPath_.c_str());
    }
  }
  void flush_() override { std::fflush(stderr); }

 private:
  std::string logPath_;
  bool pointedAtLog_ = false;
};

struct State {
  std::mutex mutex;
  std::deque<std::string> tail;
  size_t tailBytes = 0;
  std::shared_ptr<TerminalSink> terminal = std::make_shared<TerminalSink>();
  std::shared_ptr<spdlog::sinks::rotating_file_sink_mt> file;
  std::filesystem::path filePath;
  spdlog::logger logger{"forjaria", terminal};
  bool toStderr = true;
  bool verbose = false;

  State() {
    const char* env = std::getenv("FORJARIA_LOG_STDERR");
    if (env && std::string_view(env) == "0") toStderr = false;
    terminal->set_pattern("[%l] %v");
    logger.set_level(spdlog::level::debug);
    logger.flush_on(spdlog::level::debug);  // a crash must not lose the lines before it
    ApplyTerminalLevel();
  }
  void ApplyTerminalLevel() {
    terminal->set_level(!toStderr ? spdlog::level::off : verbose ? spdlog::level::debug : spdlog::level::warn);
  }
};

State& state() {
  static State s;
  return s;
}

}  // namespace

void Write(Level level, std::string_view line) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.tail.emplace_back(line);
  s.tailBytes += line.size();
  while (s.tail.size() > kTailLimit || (s.tailBytes > kTailBytes && s.tail.size() > 1)) {
    s.tailBytes -= s.tail.front().size();
    s.tail.pop_front();
  }
  try {
    if (line.size() <= kLineBytes) {
      s.logger.log(toSpd(level), spdlog::string_view_t(line.data(), line.size()));
    } else {
      std::string cut(line.substr(0, kLineBytes));
      cut += " ... (" + std::to_string(line.size()) + " bytes in all; the rest is left out)";
      s.logger.log(toSpd(level), spdlog::string_view_t(cut.data(), cut.size()));
    }
  } catch (...) {
    // A log that cannot be written must not take the game down.
  }
}

bool OpenFile(const std::filesystem::path& path, uint64_t fileBytes, uint32_t olderFiles) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  auto& sinks = s.logger.sinks();
  if (s.file) std::erase(sinks, s.file);
  s.file.reset();
  s.filePath.clear();
  s.terminal->SetLogPath("");
  try {
    s.file = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path.string(), static_cast<size_t>(fileBytes),
                                                                    static_cast<size_t>(olderFiles));
  } catch (const std::exception&) {
    return false;
  }
  s.file->set_formatter(
      std::make_unique<spdlog::pattern_formatter>("%Y-%m-%d %H:%M:%S [%l] %v", spdlog::pattern_time_type::utc));
  s.file->set_level(spdlog::level::debug);
  sinks.push_back(s.file);
  s.filePath = path;
  s.terminal->SetLogPath(path.string());
  return true;
}

void CloseFile() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  if (s.file) std::erase(s.logger.sinks(), s.file);
  s.file.reset();
  s.filePath.clear();
  s.terminal->SetLogPath("");
}

std::filesystem::path FilePath() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  return s.filePath;
}

void SetStderr(bool on) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.toStderr = on;
  s.ApplyTerminalLevel();
}

void SetVerbose(bool on) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.verbose = on;
  s.ApplyTerminalLevel();
}

std::vector<std::string> Lines() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  return {s.tail.begin(), s.tail.end()};
}

void ClearLines() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.tail.clear();
  s.tailBytes = 0;
}

bool Contains(std::string_view text) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  for (const auto& l : s.tail)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace engine::log
