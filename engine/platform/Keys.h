#pragma once
// The keys the game can read: a desktop keyboard's few game keys and a phone's back button.

#include <array>
#include <cstddef>

namespace engine {

/// Keys the window backend reports. A phone's back button arrives as Escape, the keypad's
/// Enter as Enter.
enum class Key : unsigned char {
  Escape,
  Enter,
  Space,
  Left,
  Right,
  Up,
  Down,
  W,
  A,
  S,
  D,
  Num1,
  Num2,
  Num3,
  Num4,
  Num5,
  Shift,
  M
};
inline constexpr size_t kKeyCount = 18;

/// Which keys are held, and which went down or up during the current frame. The window
/// backend sets keys between frames; the frame loop forgets the presses at the end of
/// each frame, so a component reads a press in the frame that follows it.
class KeyState {
 public:
  /// Held now.
  bool IsDown(Key k) const { return at(down_, k); }
  /// Went down since the end of the previous frame (true even when already released).
  bool WasPressed(Key k) const { return at(pressed_, k); }
  /// Went up since the end of the previous frame.
  bool WasReleased(Key k) const { return at(released_, k); }
  /// Records a key going down or up; repeats of the same state change nothing.
  void Set(Key k, bool down) {
    const size_t i = static_cast<size_t>(k);
    if (down_[i] == down) return;
    down_[i] = down;
    (down ? pressed_ : released_)[i] = true;
  }
  /// Ends the frame: presses and releases are forgotten, held keys stay held.
  void EndFrame() {
    pressed_.fill(false);
    released_.fill(false);
  }
  /// Every key up at once, with no releases reported (focus went elsewhere).
  void Clear() {
    down_.fill(false);
    EndFrame();
  }

 private:
  using Flags = std::array<bool, kKeyCount>;
  static bool at(const Flags& f, Key k) { return f[static_cast<size_t>(k)]; }
  Flags down_{};
  Flags pressed_{};
  Flags released_{};
};

}  // namespace engine
