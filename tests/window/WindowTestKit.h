#pragma once
// What the window tests share: a record of a component's life, SDL events made by hand,
// and pixels read back from screenshots.

#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace forjaria_test {

/// The hooks a component received, in order ("pause", "resume", "close", ...).
struct LifeRecord {
  std::vector<std::string> hooks;
  int updates = 0;
  int Count(const std::string& hook) const;
};

/// Writes its hooks into a shared record, which outlives it.
class LifeLog : public engine::Cloneable<LifeLog> {
 public:
  explicit LifeLog(std::shared_ptr<LifeRecord> record) : record_(std::move(record)) {}
  void OnUpdate() override { ++record_->updates; }
  void OnPause() override { record_->hooks.push_back("pause"); }
  void OnResume() override { record_->hooks.push_back("resume"); }
  void OnFocusLost() override { record_->hooks.push_back("focus-lost"); }
  void OnFocusGained() override { record_->hooks.push_back("focus-gained"); }
  void OnClose() override { record_->hooks.push_back("close"); }
  void OnDestroy() override { record_->hooks.push_back("destroy"); }
  void OnKey(engine::Key key, bool down) override {
    record_->hooks.push_back(std::string(down ? "down " : "up ") + std::to_string(static_cast<int>(key)));
  }

 private:
  std::shared_ptr<LifeRecord> record_;
};

/// The one window SDL has open; null when none.
SDL_Window* OpenWindow();
void PushWindowEvent(SDL_WindowEventID what);
void PushMouseButton(bool down, int x, int y);
void PushWheel(int x, int y, float notches);
void PushKey(SDL_Scancode code, bool down);
void PushQuit();

/// A picture read back from a PNG file (RGB, 8 bits a channel).
class Picture {
 public:
  explicit Picture(const std::filesystem::path& file);
  bool Ok() const { return surface_ != nullptr; }
  int Width() const { return surface_ ? surface_->w : 0; }
  int Height() const { return surface_ ? surface_->h : 0; }
  SDL_Color At(int x, int y) const;
  /// How many different colours the picture holds.
  size_t DistinctColours() const;
  /// Pixels in the box within distance of colour c (largest channel difference).
  int CountNear(SDL_Rect box, SDL_Color c, int distance) const;

 private:
  std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface_;
};

/// Largest channel difference between two colours.
int ColourDistance(SDL_Color a, SDL_Color b);
SDL_Color Rgb(float r, float g, float b);

}  // namespace forjaria_test
