#include "engine/platform/Log.h"

#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <iostream>
#include <mutex>

namespace engine::log {
namespace {

constexpr size_t kTailLimit = 20000;

struct State {
  std::mutex mutex;
  std::ofstream file;
  bool toStderr = true;
  std::deque<std::string> tail;
  State() {
    const char* env = std::getenv("FORJARIA_LOG_STDERR");
    if (env && std::string_view(env) == "0") toStderr = false;
  }
};

State& state() {
  static State s;
  return s;
}

const char* levelName(Level level) {
  switch (level) {
    case Level::Debug: return "debug";
    case Level::Info: return "info";
    case Level::Warning: return "warning";
    case Level::Error: return "error";
  }
  return "?";
}

}  // namespace

void Write(Level level, std::string_view line) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.tail.emplace_back(line);
  if (s.tail.size() > kTailLimit) s.tail.pop_front();
  if (s.file.is_open() || s.toStderr) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &utc);
    if (s.file.is_open()) s.file << stamp << " [" << levelName(level) << "] " << line << '\n' << std::flush;
    if (s.toStderr) std::cerr << "[" << levelName(level) << "] " << line << '\n';
  }
}

bool OpenFile(const std::filesystem::path& path) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  s.file.close();
  s.file.open(path, std::ios::app);
  return s.file.is_open();
}

void CloseFile() {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.file.close();
}

void SetStderr(bool on) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  s.toStderr = on;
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
}

bool Contains(std::string_view text) {
  State& s = state();
  std::lock_guard lock(s.mutex);
  for (const auto& l : s.tail)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace engine::log
