#pragma once
// Routines that wait: a coroutine started on a component that can pause for some
// seconds of frame clock (`co_await engine::WaitSeconds(15)`) and then go on.
//
//   engine::Routine Sink(ObjectRef island) {
//     co_await engine::WaitSeconds(15);
//     if (auto* o = island.Get()) o->GetWorld().Destroy(*o);
//   }
//   StartRoutine(Sink(ref));
//
// The body runs at once up to its first wait. The frame loop resumes it on the first
// frame whose clock has reached the wake-up time (never in the frame that started the
// wait). The routine ends when its body returns or when its component is destroyed.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

class Routine {
 public:
  struct promise_type {
    double wakeAt = 0;         // frame-clock time to resume at
    uint64_t waitedFrame = 0;  // frame in which the wait began
    std::exception_ptr error;
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  /// True when the body has returned (or the routine is empty).
  bool Done() const { return !h_ || h_.done(); }
  /// Resumes the body when its wait is over at frame-clock time now in frame frame.
  /// Returns false once the routine is done.
  bool Tick(double now, uint64_t frame);
  /// The frame-clock time its wait ends at (it resumes in the first frame after the one
  /// that began the wait whose clock has reached it); meaningless once Done.
  double WakeAt() const { return Done() ? 0 : h_.promise().wakeAt; }

 private:
  explicit Routine(Handle h) : h_(h) {}
  void Reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

/// Awaitable: pauses the routine for seconds of frame clock (0 or less: until the next frame).
struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

}  // namespace engine
