#pragma once
// A fingerprint of everything a frame's picture depends on, so that a frame that would
// look exactly like the one on screen need not be drawn at all (an idle game then costs
// next to nothing).

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "engine/scene/Math.h"

namespace engine::sdl {

/// FNV-1a over the values added, in order.
class FrameSignature {
 public:
  /// Mixes in size bytes at data; the Add overloads mix in values (floats bit for bit).
  void AddBytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) hash_ = (hash_ ^ p[i]) * 1099511628211ull;
  }
  void Add(std::string_view s) {
    Add(s.size());
    AddBytes(s.data(), s.size());
  }
  void Add(const void* p) { AddBytes(&p, sizeof p); }
  void Add(float v) { AddBytes(&v, sizeof v); }
  void Add(int v) { AddBytes(&v, sizeof v); }
  void Add(uint64_t v) { AddBytes(&v, sizeof v); }
  /// Where size_t is not uint64_t (32-bit builds, the web's), sizes mix in as 64 bits too.
  template <class T>
  requires(std::is_same_v<T, size_t> && !std::is_same_v<size_t, uint64_t>) void Add(T v) {
    Add(static_cast<uint64_t>(v));
  }
  void Add(bool v) { Add(static_cast<int>(v)); }
  void Add(Vec2 v) { Add(v.x), Add(v.y); }
  void Add(Color c) { Add(c.r), Add(c.g), Add(c.b), Add(c.a); }
  void Add(Rect r) { Add(r.x), Add(r.y), Add(r.w), Add(r.h); }
  /// The fingerprint of everything added so far.
  uint64_t Value() const { return hash_; }

 private:
  uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace engine::sdl
