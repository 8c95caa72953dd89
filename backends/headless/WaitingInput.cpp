/*
 * Feeds a stream from a file descriptor in buffer-sized reads, polling first so that the idle hook
 * gets a turn whenever no input is ready.
 */
#include "backends/headless/WaitingInput.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace engine {
namespace {
constexpr int kIdleMilliseconds = 50;
}

WaitingInput::WaitingInput(const std::filesystem::path& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}

WaitingInput::WaitingInput(int fd) : fd_(fd) {}

WaitingInput::~WaitingInput() {
  if (fd_ >= 0) ::close(fd_);
}

WaitingInput::int_type WaitingInput::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  // A failed open reads as empty input.
  if (fd_ < 0) return traits_type::eof();
  for (;;) {
    pollfd waiting{fd_, POLLIN, 0};
    const int ready = ::poll(&waiting, 1, kIdleMilliseconds);
    if (ready > 0) {
      const ssize_t n = ::read(fd_, buffer_, sizeof buffer_);
      if (n > 0) {
        setg(buffer_, buffer_, buffer_ + n);
        return traits_type::to_int_type(buffer_[0]);
      }
      // A closed pipe also wakes poll; its read gives 0 and ends the input. EINTR and EAGAIN fall
      // through to the idle hook and another poll.
      if (n == 0 || (errno != EINTR && errno != EAGAIN)) return traits_type::eof();
    } else if (ready < 0 && errno != EINTR) {
      return traits_type::eof();
    }
    // Nothing yet (or a signal came): the owner decides whether to go on waiting.
    if (idle_ && !idle_()) return traits_type::eof();
  }
}

}  // namespace engine
