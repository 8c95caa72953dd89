#pragma once
// A script read from a file, a pipe or a terminal without blocking the program: while no
// line has come, an idle hook runs every few milliseconds and may end the input (a
// window kept alive and answering signals while a tester types the next command).

#include <filesystem>
#include <functional>
#include <streambuf>

namespace engine {

class WaitingInput : public std::streambuf {
 public:
  /// Opens path for reading; Ok() tells whether that worked.
  explicit WaitingInput(const std::filesystem::path& path);
  /// Reads fd, which it closes when it goes.
  explicit WaitingInput(int fd);
  ~WaitingInput() override;
  WaitingInput(const WaitingInput&) = delete;
  WaitingInput& operator=(const WaitingInput&) = delete;

  bool Ok() const { return fd_ >= 0; }
  /// Called about every 50 ms, and after a signal, while no input is there; returning
  /// false ends the input as if it had reached its end.
  void SetIdle(std::function<bool()> idle) { idle_ = std::move(idle); }

 protected:
  int_type underflow() override;

 private:
  int fd_ = -1;
  char buffer_[4096];
  std::function<bool()> idle_;
};

}  // namespace engine
