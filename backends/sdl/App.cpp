#include "backends/sdl/App.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "backends/sdl/QuietWait.h"
#include "engine/platform/Log.h"
#include "engine/platform/Signals.h"
#include "engine/scene/World.h"

namespace engine::sdl {
namespace {

std::optional<Key> keyOf(SDL_Scancode code) {
  // Scancodes: W A S D stay where they are on any keyboard layout.
  switch (code) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_AC_BACK:
      return Key::Escape;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return Key::Enter;
    case SDL_SCANCODE_SPACE:
      return Key::Space;
    case SDL_SCANCODE_LEFT:
      return Key::Left;
    case SDL_SCANCODE_RIGHT:
      return Key::Right;
    case SDL_SCANCODE_UP:
      return Key::Up;
    case SDL_SCANCODE_DOWN:
      return Key::Down;
    case SDL_SCANCODE_W:
      return Key::W;
    case SDL_SCANCODE_A:
      return Key::A;
    case SDL_SCANCODE_S:
      return Key::S;
    case SDL_SCANCODE_D:
      return Key::D;
    case SDL_SCANCODE_1:
    case SDL_SCANCODE_KP_1:
      return Key::Num1;
    case SDL_SCANCODE_2:
    case SDL_SCANCODE_KP_2:
      return Key::Num2;
    case SDL_SCANCODE_3:
    case SDL_SCANCODE_KP_3:
      return Key::Num3;
    case SDL_SCANCODE_4:
    case SDL_SCANCODE_KP_4:
      return Key::Num4;
    case SDL_SCANCODE_5:
    case SDL_SCANCODE_KP_5:
      return Key::Num5;
    case SDL_SCANCODE_LSHIFT:
    case SDL_SCANCODE_RSHIFT:
      return Key::Shift;
    default:
      return std::nullopt;
  }
}

}  // namespace

App::App(World& world, WindowOptions options)
    : world_(world), options_(std::move(options)), pointer_(world), pacer_(options_.maxFps) {}

App::~App() {
  painter_.reset();  // its textures go before the renderer
  if (screenSaverOff_) SDL_EnableScreenSaver();
}

bool App::Open(std::string& error) {
  FontFiles fonts = FindFonts(options_.fontPath);
  if (fonts.regular.empty()) {
    error = "no font found: install fonts-dejavu-core or set FORJARIA_FONT to a .ttf file";
    return false;
  }
  if (!window_.Open(options_, error)) return false;
  // SDL's software renderer draws into the window's own pixels, which stay as they are.
  painter_ = std::make_unique<Painter>(window_.Renderer(), std::move(fonts), window_.RendererName() == "software");
  // Making the renderer may hide and show the window again (SDL recreates it for
  // OpenGL): those are not the player's doing and must not pause the game.
  SDL_PumpEvents();
  SDL_FlushEvent(SDL_WINDOWEVENT);
  focused_ = (SDL_GetWindowFlags(window_.Get()) & SDL_WINDOW_INPUT_FOCUS) != 0;
  log::Info(std::string("window open: video ") + SDL_GetCurrentVideoDriver() + ", renderer " + window_.RendererName());
  return true;
}

double App::Now() const { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count(); }

void App::Play() {
  while (PlayFrame()) {
  }
}

bool App::CloseIfAsked() {
  if (SignalWatch::Raised()) closeAsked_ = true;
  if (closeAsked_ && !world_.Closed()) world_.Send(AppEvent::Close);
  return world_.Closed();
}

bool App::PlayFrame() {
  if (world_.Closed()) return false;
  const double dt = pacer_.BeginFrame();
  PumpEvents(true);
  if (CloseIfAsked()) return false;
  if (background_) {
    // The system has stopped the application: sleep until it comes back (or a signal,
    // within a moment).
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, 250)) Handle(e, true);
    pacer_.Reset();
    return !CloseIfAsked();
  }
  if (world_.KeepScreenOn() != screenSaverOff_) {
    screenSaverOff_ = world_.KeepScreenOn();
    screenSaverOff_ ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
  }
  world_.Step(dt);
  if (world_.Closed()) return false;
  // A minimised window goes on playing (an idle game earns while out of sight), unseen.
  quietFrames_ = !hidden_ && !DrawAndPresent() ? quietFrames_ + 1 : 0;
  pacer_.EndFrame();
  WaitWhileQuiet();
  return true;
}

void App::WaitWhileQuiet() {
  // Two unchanged frames in a row: what one frame's doing set off has been seen to.
  if (quietFrames_ < 2 || options_.maxFps <= 0) return;
  const double due = world_.NextDue();
  const double wait = due - world_.GetClocks().FrameTimeExact() + kWakeLate;
  const double frame = 1.0 / options_.maxFps;
  if (wait <= frame) return;
  // Nothing is stepped or drawn while waiting: a signal or the close is looked at every
  // kMaxWait, and an event ends the wait at once (it stays queued for the next frame).
  // The frame that follows steps the whole time waited.
  const QuietWaitHooks hooks{[this] { return Now(); }, [](int ms) { return SDL_WaitEventTimeout(nullptr, ms) != 0; },
                             [] { return SignalWatch::Raised(); }};
  const double waited = WaitQuietly(wait - frame, kMaxWait, hooks);
  pacer_.AllowStep(waited + frame);
  ++waits_;
}

void App::ScriptFrame(double dt) {
  PumpEvents(false);
  if (CloseIfAsked()) return;
  world_.Step(dt);
  if (world_.Closed()) return;
  const auto now = std::chrono::steady_clock::now();
  if (now - lastShown_ >= std::chrono::microseconds(16667)) {
    lastShown_ = now;
    DrawAndPresent();
  }
}

bool App::Idle() {
  PumpEvents(false);
  if (CloseIfAsked()) return false;
  DrawAndPresent();
  return true;
}

bool App::Screenshot(const std::filesystem::path& file, std::string& error) {
  if (world_.Closed()) {
    error = "the game has closed";
    return false;
  }
  painter_->Invalidate();  // the whole picture, drawn now
  painter_->Prepare(world_, Now());
  painter_->Render();
  const bool ok = SaveScreenshot(window_.Renderer(), file, error);
  SDL_RenderPresent(window_.Renderer());
  lastShown_ = std::chrono::steady_clock::now();
  return ok;
}

bool App::DrawAndPresent() {
  // An unchanged frame is neither drawn nor shown again: the window still shows it.
  if (!painter_->Prepare(world_, Now())) return false;
  painter_->Render();
  SDL_RenderPresent(window_.Renderer());
  if (!firstShown_) {
    firstShown_ = true;
    // Wall-clock time, so that a script that started the program can tell how long the
    // start took (bench/start_to_first_frame).
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    log::Info("first frame shown at " +
              std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(since).count()) + " us");
  }
  return true;
}

void App::PumpEvents(bool interactive) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e, interactive);
}

void App::Handle(const SDL_Event& e, bool interactive) {
  switch (e.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      closeAsked_ = true;
      return;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) closeAsked_ = true;
      // What the window shows was lost or no longer fits: draw it again.
      if (painter_ && (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                       e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SHOWN))
        painter_->Invalidate();
      break;
    default:
      break;
  }
  // A script decides pauses, focus and input itself, so that its runs repeat.
  if (!interactive || world_.Closed()) return;
  switch (e.type) {
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
          SetHidden(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
          SetHidden(false);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          SetFocused(false);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          SetFocused(true);
          break;
        default:
          break;
      }
      break;
    case SDL_APP_WILLENTERBACKGROUND:
      SetBackground(true);
      break;
    case SDL_APP_DIDENTERFOREGROUND:
      SetBackground(false);
      break;
    // With a logical size set, SDL reports pointer positions in logical pixels.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT) pointer_.Press({float(e.button.x), float(e.button.y)});
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT) pointer_.Release({float(e.button.x), float(e.button.y)});
      break;
    case SDL_MOUSEMOTION:
      pointer_.Move({float(e.motion.x), float(e.motion.y)});
      break;
    case SDL_MOUSEWHEEL: {
#if SDL_VERSION_ATLEAST(2, 26, 0)
      const int x = e.wheel.mouseX, y = e.wheel.mouseY;
#else
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
#endif
      const float notches = e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
      pointer_.Wheel(window_.ToLogical(x, y), notches);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      OnKey(e.key);
      break;
    default:
      break;
  }
}

void App::SetHidden(bool hidden) {
  if (hidden == hidden_) return;
  hidden_ = hidden;
  if (hidden) {
    pointer_.Cancel();
    ReleaseKeys();
    // Out of sight is a moment to save, though the game goes on: pause and resume at once.
    if (!world_.Paused()) {
      world_.Send(AppEvent::Pause);
      world_.Send(AppEvent::Resume);
    }
  } else if (painter_) {
    painter_->Invalidate();
  }
}

void App::SetBackground(bool background) {
  if (background == background_) return;
  background_ = background;
  if (background) {
    pointer_.Cancel();
    ReleaseKeys();
    if (!world_.Paused()) world_.Send(AppEvent::Pause);
  } else {
    if (world_.Paused()) world_.Send(AppEvent::Resume);
    pacer_.Reset();
  }
}

void App::SetFocused(bool focused) {
  if (focused_ == static_cast<int>(focused)) return;
  focused_ = focused;
  if (!focused) {
    pointer_.Cancel();
    ReleaseKeys();
  }
  world_.Send(focused ? AppEvent::FocusGained : AppEvent::FocusLost);
}

void App::OnKey(const SDL_KeyboardEvent& e) {
  if (e.repeat) return;
  // M (mute) is a letter to remember, not a place: the key that types it, on any layout.
  if (e.keysym.sym == SDLK_m) return world_.KeyEvent(Key::M, e.type == SDL_KEYDOWN);
  if (auto key = keyOf(e.keysym.scancode)) world_.KeyEvent(*key, e.type == SDL_KEYDOWN);
}

void App::ReleaseKeys() {
  for (size_t i = 0; i < kKeyCount; ++i)
    if (world_.Keys().IsDown(static_cast<Key>(i))) world_.KeyEvent(static_cast<Key>(i), false);
}

}  // namespace engine::sdl
