// forjaria in the browser: the same scenes and window code as on the desktop, with the
// browser's animation frame as the frame loop and the save file kept in the browser's
// own storage (web/pre.js mounts it, loads it before main and copies it back whole
// after each save moment).
//
// Arguments (set by web/pre.js from the page's address): --store NAME, --lang CODE,
// --script FILE (a driver script fetched beside the page), --seed N.
//
// Sound starts at the player's first gesture, the earliest a browser allows: the page
// makes the AudioContext then and hands it over (forjaria_web_sound); the game opens SDL's
// audio on it at the next frame, outside the input's handling, and decodes its sounds a
// few a frame after that. Until then, and for good where there is no audio, the game plays
// the same, silently (its record of the sounds started is kept either way).

#include <emscripten.h>
#include <emscripten/html5.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/DemoScene.h"
#include "app/commands/GameCommands.h"
#include "backends/headless/Driver.h"
#include "backends/sdl/App.h"
#include "backends/sdl/SdlApp.h"
#include "backends/sdl/SdlAudio.h"
#include "backends/sdl/Window.h"
#include "backends/sdl/WorldView.h"
#include "backends/web/WebStore.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Language.h"
#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/scenes/GameScenes.h"
#include "game/views/SceneKit.h"

namespace {

struct Options {
  std::string store = "forjaria";
  std::string lang;
  std::string script;
  std::string seed;
};

// Everything that lives as long as the page.
struct Game {
  engine::World world;
  std::unique_ptr<engine::sdl::SdlLibraries> libraries;
  std::unique_ptr<engine::sdl::App> app;
  double last = 0;
  SDL_FingerID finger = -1;
  bool fingerDown = false;
  bool firstShown = false;
  std::vector<double> frameMs;  // the work of the last frames, for the page's benchmark
  size_t nextFrame = 0;
  std::string pasted;                     // a save text the page's import box handed in, read once
  bool soundAsked = false;                // the page has a running audio context for us
  bool soundTried = false;                // opened (or failed to) once, for the page's life
  engine::AudioBackend* sound = nullptr;  // owned by the world's Audio
};

// Decoding takes at most about this much of a frame (one sound at least).
constexpr double kDecodeBudget = 0.004;

Game* game = nullptr;

// A start that cannot go on: the page says why (and a script's page gets exit code 2).
int refuse(const Options& o, const std::string& line) {
  std::cerr << "forjaria: " << line << std::endl;
  EM_ASM(
      {
        if (Module.forjariaSay) Module.forjariaSay(UTF8ToString($0));
      },
      line.c_str());
  if (!o.script.empty()) web::SyncStoreThenExit(2);
  return 2;
}

// A touch plays as the pointer: the first finger down presses, moves and releases, as a
// mouse's left button would. SDL's renderer gives fingers in 0..1 of the game's letterboxed
// screen (not of the canvas), so they scale straight to its 540 x 960.
engine::Vec2 fingerAt(const SDL_TouchFingerEvent& f) {
  return {f.x * engine::sdl::kLogicalWidth, f.y * engine::sdl::kLogicalHeight};
}

void handleFinger(const SDL_TouchFingerEvent& f) {
  if (!game->app) return;
  if (f.type == SDL_FINGERDOWN && game->fingerDown) return;
  if (f.type != SDL_FINGERDOWN && (!game->fingerDown || f.fingerId != game->finger)) return;
  const engine::Vec2 at = fingerAt(f);
  SDL_Event e{};
  if (f.type == SDL_FINGERMOTION) {
    e.type = SDL_MOUSEMOTION;
    e.motion.x = static_cast<Sint32>(at.x);
    e.motion.y = static_cast<Sint32>(at.y);
  } else {
    e.type = f.type == SDL_FINGERDOWN ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = static_cast<Sint32>(at.x);
    e.button.y = static_cast<Sint32>(at.y);
    game->fingerDown = f.type == SDL_FINGERDOWN;
    game->finger = f.fingerId;
  }
  game->app->Handle(e, true);
}

void pumpEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION:
        handleFinger(e.tfinger);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.button.which == SDL_TOUCH_MOUSEID) break;  // the finger above already played it
        game->app->Handle(e, true);
        break;
      case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) break;
        game->app->Handle(e, true);
        break;
      default:
        game->app->Handle(e, true);
        break;
    }
  }
}

// The sound the page asked for, opened after a frame's drawing (not inside the input's
// handling); its sounds are then decoded a few a frame.
void soundStep() {
  if (game->soundAsked && !game->soundTried) {
    game->soundTried = true;
    std::unique_ptr<engine::AudioBackend> backend = engine::sdl::OpenSdlAudio(engine::sdl::Decoding::Spread);
    game->sound = backend.get();
    // Loads (finds) the sounds and asks for the scene's music, which starts once decoded.
    if (backend) game->world.GetAudio().SetBackend(std::move(backend));
    EM_ASM(
        {
          if (Module.forjariaSoundOpened) Module.forjariaSoundOpened($0);
        },
        game->sound ? 1 : 0);
    return;  // decoding starts at the next frame
  }
  // Music asked for later (the dungeon's) is decoded when asked, here too.
  if (game->sound) engine::sdl::DecodeSome(*game->sound, kDecodeBudget);
}

void frame() {
  engine::World& world = game->world;
  if (world.Closed()) {
    emscripten_cancel_main_loop();
    return;
  }
  const double start = emscripten_get_now();
  const double dt = std::clamp((start - game->last) / 1000.0, 0.0, 0.25);
  game->last = start;
  pumpEvents();
  if (game->app->InBackground() || world.Closed()) return;
  world.Step(dt);
  if (world.Closed()) return;
  if (!game->app->Hidden()) game->app->DrawAndPresent();
  soundStep();
  if (!game->firstShown) {
    game->firstShown = true;
    EM_ASM({ Module.forjariaFirstFrame = performance.now(); });
  }
  const double ms = emscripten_get_now() - start;
  if (game->frameMs.size() < 240) {
    game->frameMs.push_back(ms);
  } else {
    game->frameMs[game->nextFrame] = ms;
    game->nextFrame = (game->nextFrame + 1) % game->frameMs.size();
  }
  web::SyncStoreIfChanged();
}

// The driver's frames with no drawing: a script runs to its end before the page shows
// anything again, as fast as the headless driver on the desktop.
int runScript(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::cerr << "cannot read the script " << file << std::endl;
    return 2;
  }
  engine::HeadlessHost host(game->world, kit::kScreen);
  engine::Driver driver(game->world, host, std::cout, std::cerr);
  const int code = driver.RunScript(in, file);
  std::cout.flush();
  // What the script left on screen, for whoever looks at the page afterwards.
  if (!game->world.Closed()) {
    engine::ComputeLayout(game->world, kit::kScreen);
    game->app->GetPainter().Invalidate();
    game->app->DrawAndPresent();
    game->world.Send(engine::AppEvent::Close);
  }
  // As on the desktop: a run that ended well but whose last save failed did not keep it.
  if (code == 0 && !game->world.Store().SaveProblem().empty()) {
    std::cerr << "forjaria: the last save failed (" << game->world.Store().SaveProblem() << ")" << std::endl;
    return 3;
  }
  return code;
}

Options parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i], value = argv[i + 1];
    if (name == "--store") o.store = value;
    if (name == "--lang") o.lang = value;
    if (name == "--script") o.script = value;
    if (name == "--seed") o.seed = value;
  }
  return o;
}

}  // namespace

extern "C" {

/// The page went out of sight (1) or came back (0): as a phone's background, the game
/// pauses (a save moment, copied to storage at once) and settles the time away on return.
EMSCRIPTEN_KEEPALIVE void forjaria_web_background(int background) {
  if (!game || !game->app || game->world.Closed()) return;
  SDL_Event e{};
  e.type = background ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
  game->app->Handle(e, true);
  game->last = emscripten_get_now();
  web::SyncStoreIfChanged();
}

/// The page's answer at the player's first gesture: 1 when it made a running audio
/// context (the sound opens on it at the next frame), else 0 with the reason, and the
/// game stays silent after one warning line.
EMSCRIPTEN_KEEPALIVE void forjaria_web_sound(int allowed, const char* reason) {
  if (!game || game->world.Closed() || game->soundTried) return;
  if (allowed) {
    game->soundAsked = true;
    return;
  }
  game->soundTried = true;
  engine::log::Warning(std::string("sound: no audio device (") + (reason ? reason : "") +
                       "); the game plays on silently");
}

/// A save text from the page's import box (pasted or read from a file): the game's own
/// import reads it as the clipboard, and asks before it replaces the game. 0 when the
/// save screen was not open to take it.
EMSCRIPTEN_KEEPALIVE int forjaria_web_import(const char* text) {
  if (!game || game->world.Closed()) return 0;
  game->pasted = text ? text : "";
  engine::HeadlessHost host(game->world, kit::kScreen);
  std::ostringstream out, err;
  engine::Driver driver(game->world, host, out, err);
  const bool ok = driver.RunLine("click SaveImportButton", 1, "import");
  if (!ok) engine::log::Info("web import: " + err.str());
  return ok ? 1 : 0;
}

/// Where PATH is on the 540 x 960 screen, as JSON {"x","y","w","h","shown"} ("null" when
/// there is no such object): what the page's tests tap.
EMSCRIPTEN_KEEPALIVE const char* forjaria_web_rect(const char* path) {
  static std::string answer;
  answer = "null";
  if (!game || game->world.Closed() || !path) return answer.c_str();
  engine::SceneObject* o = game->world.FindByPath(path);
  if (!o) return answer.c_str();
  const auto* r = o->GetComponent<engine::UiRect>();
  if (!r) return answer.c_str();
  std::ostringstream s;
  s << "{\"x\":" << r->rect.x << ",\"y\":" << r->rect.y << ",\"w\":" << r->rect.w << ",\"h\":" << r->rect.h
    << ",\"shown\":" << (o->ShownInHierarchy() ? "true" : "false") << "}";
  answer = s.str();
  return answer.c_str();
}

/// The text PATH shows ("" when there is none): what the page's tests read.
EMSCRIPTEN_KEEPALIVE const char* forjaria_web_text(const char* path) {
  static std::string answer;
  answer.clear();
  if (!game || game->world.Closed() || !path) return answer.c_str();
  if (engine::SceneObject* o = game->world.FindByPath(path))
    if (const auto* t = o->GetComponent<engine::TextBase>()) answer = t->text;
  return answer.c_str();
}

/// The sounds started since the last call, as the driver's `sounds` prints them (a JSON
/// list of names, heard or not): what the page's tests compare with and without audio.
EMSCRIPTEN_KEEPALIVE const char* forjaria_web_sounds() {
  static std::string answer;
  answer = "[]";
  if (!game || game->world.Closed()) return answer.c_str();
  engine::HeadlessHost host(game->world, kit::kScreen);
  std::ostringstream out, err;
  engine::Driver driver(game->world, host, out, err);
  if (driver.RunLine("sounds", 1, "sounds")) answer = out.str();
  while (!answer.empty() && answer.back() == '\n') answer.pop_back();
  return answer.c_str();
}

/// The median work of the last frames (events, step, drawing), in milliseconds.
EMSCRIPTEN_KEEPALIVE double forjaria_web_frame_ms() {
  if (!game || game->frameMs.empty()) return -1;
  std::vector<double> v = game->frameMs;
  std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

}  // extern "C"

int main(int argc, char** argv) {
  const Options o = parse(argc, argv);
  game = new Game();  // lives as long as the page
  // A browser has no login name: the runtime's stand-in ("web_user") is no one's, so the
  // games service signs in under its own name for a player it cannot name.
  unsetenv("USER");
  unsetenv("LOGNAME");
  engine::World& world = game->world;
  // The log stays in memory: it is read by tests and the console, not kept.
  engine::log::OpenFile("/tmp/forjaria.log");
  engine::SetAssetsDir("/assets");
  if (!o.lang.empty()) engine::SetSystemLanguageOverride(o.lang);
  if (!o.seed.empty()) world.GetRandom().Seed(std::strtoull(o.seed.c_str(), nullptr, 10));

  std::string problem;
  std::unique_ptr<engine::PrefStore> store = web::OpenStore(o.store, problem);
  if (!store) return refuse(o, problem);
  world.SetStore(std::move(store));

  engine::sdl::WindowOptions window;
  window.fitDisplay = false;
  window.videoDriver = "emscripten";
  window.maxFps = 0;  // the browser paces the frames
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
  game->libraries = std::make_unique<engine::sdl::SdlLibraries>(window, !o.script.empty());
  game->app = std::make_unique<engine::sdl::App>(world, window);
  std::string error = game->libraries->Error();
  if (!game->libraries->Ok() || !game->app->Open(error)) return refuse(o, error);
  // Copy and paste go through the page: an export opens a box with the text to copy and a
  // file to download; an import reads what was pasted into the page's import box.
  engine::SetClipboardBackend(
      [](const std::string& text) { EM_ASM({ Module.forjariaExported(UTF8ToString($0)); }, text.c_str()); },
      [] {
        std::string text;
        std::swap(text, game->pasted);
        if (text.empty()) EM_ASM({ Module.forjariaAskImport(); });
        return text;
      });
  engine::SetClipboardHasBox(true);

  // A script's run repeats, as under the desktop's driver: real time follows the frames from 0.
  if (!o.script.empty()) world.GetClocks().SetRealTime(0);
  RegisterDemoScene(world);
  RegisterGameScenes(world);
  RegisterGameCommands();
  world.LoadSceneNow("MainScene");

  if (!o.script.empty()) {
    const int code = runScript(o.script);
    web::SyncStoreThenExit(code);
    return 0;
  }
  game->last = emscripten_get_now();
  emscripten_set_main_loop(frame, 0, 0);
  return 0;
}
