// forjaria: the game's executable. It opens the store and the log, registers the
// scenes and starts one, then plays it in a window or, with --headless, under the driver.
//
// The game starts in "MainScene"; --scene picks another (the engine's "Demo" is there too).
//
// Exit codes: 0 normal, 1 a driver command failed, 2 a bad start (options, files), 3 the
// game ended but its last save did not reach the disk.

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/DemoScene.h"
#include "app/commands/GameCommands.h"
#include "backends/headless/Driver.h"
#include "backends/headless/WaitingInput.h"
#include "engine/platform/Language.h"
#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"
#include "engine/scene/World.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/StoreLock.h"

#include "game/scenes/GameScenes.h"
#include "game/services/LocalGamesService.h"
#include "game/session/Backups.h"
#include "game/state/SaveText.h"
#include "game/views/SceneKit.h"

#ifdef FORJARIA_WITH_SDL
#include "backends/sdl/MessageBox.h"
#include "backends/sdl/SdlApp.h"
#endif

namespace {

namespace fs = std::filesystem;

// What --lang takes, as the help and a refusal list it.
constexpr const char* kLanguages = "en, pt_BR";

struct Options {
  bool headless = false;
  std::string script;
  std::string store;
  std::string lang;
  std::optional<uint64_t> seed;
  std::string scene;
  std::string assets;
  std::string font;
  std::string log;
  std::string import;
  bool verbose = false;
  std::string signIn = "ok";
};

// A start that cannot go on: main prints "forjaria: <what>" and exits with 2.
struct StartError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A line the player must read at the start: on the terminal, and in a box when the game
// was started for a window (a scripted run is watched by a program, not a player).
void Tell(const Options& o, bool error, const std::string& line) {
  std::cerr << "forjaria: " << line << '\n';
#ifdef FORJARIA_WITH_SDL
  if (!o.headless && o.script.empty()) engine::sdl::ShowMessageBox(error, "Forjaria", line);
#else
  (void)o, (void)error;
#endif
}

std::string StartScene(engine::World& world, const Options& o) {
  if (!o.scene.empty()) {
    if (!world.HasScene(o.scene)) {
      std::string names;
      for (const std::string& name : world.SceneNames()) names += (names.empty() ? "" : ", ") + name;
      throw StartError("unknown scene \"" + o.scene + "\" (scenes: " + names + ")");
    }
    return o.scene;
  }
  return "MainScene";
}

// --import FILE: a save text replaces the stored game before anything starts; the game that
// was there is kept as a backup first. A text that is not a good save changes nothing.
void ImportSave(engine::World& world, const std::string& file) {
  // A FIFO or a device would block the read for ever.
  std::error_code ec;
  if (fs::exists(file, ec) && !fs::is_regular_file(file, ec)) throw StartError(file + " is not a regular file");
  std::ifstream f(file, std::ios::binary);
  if (!f) throw StartError("cannot read the save text " + file);
  std::string text(SaveText::kMaxText + 1, '\0');
  f.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(f.gcount()));
  const SaveText::Checked checked = SaveText::Check(text);
  if (!checked.ok) throw StartError(file + ": " + checked.error);
  // Without its backup the game that was there would be gone: nothing is imported then.
  if (const std::string problem = Backups::Take(world); !problem.empty())
    throw StartError(file + " was not imported: the stored game could not be kept as a backup (" + problem + ")");
  SaveText::Apply(world.Store(), checked.entries);
  engine::log::Info("imported the saved game of " + file);
}

// A game that ended well but whose last save moment failed did not keep what was played
// since the last save that landed: exit 0 would say it did.
int SavedOrNot(engine::World& world, int code) {
  const std::string& problem = world.Store().SaveProblem();
  if (code != 0 || problem.empty()) return code;
  std::cerr << "forjaria: the last save failed (" << problem
            << "); the store holds the game as it was at the last save that landed\n";
  return 3;
}

int Play(const Options& o) {
#ifndef FORJARIA_WITH_SDL
  if (!o.headless) throw StartError("this build has no window (built without SDL2); run it with --headless");
#endif
  const fs::path storePath = o.store.empty() ? engine::DefaultStorePath() : fs::path(o.store);
  // Checked before anything is opened: a folder named by mistake must not be moved aside.
  if (const std::string problem = engine::StorePathProblem(storePath); !problem.empty())
    throw StartError("--store " + storePath.string() + ": " + problem + "; name the save file to use");
  engine::log::SetVerbose(o.verbose);
  fs::path logPath = !o.log.empty() ? fs::path(o.log) : storePath.parent_path() / "forjaria.log";
  std::error_code ec;
  if (fs::path full = fs::absolute(logPath, ec); !ec) logPath = full;  // the terminal names it in full
  if (!engine::log::OpenFile(logPath)) engine::log::Warning("log: cannot write " + logPath.string());
  engine::log::Info("store: " + storePath.string());

  if (!o.assets.empty()) {
    if (!fs::is_directory(o.assets)) throw StartError("no assets folder at " + o.assets);
    engine::SetAssetsDir(o.assets);
  }
  engine::log::Info("assets: " + engine::AssetsDir().string());
  if (!o.lang.empty()) engine::SetSystemLanguageOverride(o.lang);
  LocalGamesService::SetSignInFails(o.signIn == "fail");

  // Read so that the window stays alive (and a signal is heard) while a line is awaited.
  std::unique_ptr<engine::WaitingInput> scriptInput;
  if (!o.script.empty()) {
    scriptInput = std::make_unique<engine::WaitingInput>(fs::path(o.script));
    if (!scriptInput->Ok()) throw StartError("cannot read the script " + o.script);
  }
  std::istream scriptFile(scriptInput.get());

  // One game per store: the lock is held until this process ends.
  engine::LockedStore store = engine::OpenLockedSqliteStore(storePath, engine::SqliteSync::Full);
  if (!store.opened.movedAside.empty())
    Tell(o, false,
         "the store " + storePath.string() + " could not be read (" + store.opened.reason + "); it was kept as " +
             store.opened.movedAside.string() + " and a new game started. To go back to it, quit and move it back.");

  engine::World world;
  world.SetStore(std::move(store.opened.store));
  // A run under the driver repeats: the real-time clock follows the frames from 0.
  if (o.headless) world.GetClocks().SetRealTime(0);
  if (o.seed) world.GetRandom().Seed(*o.seed);

  if (!o.import.empty()) ImportSave(world, o.import);

  RegisterDemoScene(world);
  RegisterGameScenes(world);
  RegisterGameCommands();
  const std::string scene = StartScene(world, o);
  world.LoadSceneNow(scene);

  if (o.headless) {
    if (o.script.empty())
      return SavedOrNot(world, engine::RunHeadless(world, kit::kScreen, std::cin, "stdin", std::cout, std::cerr));
    return SavedOrNot(world, engine::RunHeadless(world, kit::kScreen, scriptFile, o.script, std::cout, std::cerr));
  }
#ifdef FORJARIA_WITH_SDL
  engine::sdl::WindowOptions window;
  window.fontPath = o.font;
  if (o.script.empty()) return SavedOrNot(world, engine::sdl::Run(world, window));
  return SavedOrNot(
      world, engine::sdl::Run(world, window, engine::WindowScript(world, scriptFile, o.script, std::cout, std::cerr)));
#else
  return 2;  // refused above
#endif
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  CLI::App app{"Forjaria: an idle game about mining and smithing."};
  app.add_flag("--headless", o.headless, "No window: run driver commands from --script or standard input");
  app.add_option("--script", o.script, "Driver commands to run, one per line")->type_name("FILE");
  app.add_option("--store", o.store, "The save file (default: $XDG_DATA_HOME/forjaria/prefs.sqlite)")
      ->type_name("PATH");
  app.add_option("--lang", o.lang, "The device language the game sees (" + std::string(kLanguages) + ")")
      ->type_name("CODE")
      ->check(CLI::Validator(
          [](std::string& code) {
            // A code the game would read as neither language is a typing error, not English.
            if (!code.empty() && engine::LanguageFromCode(code) != engine::SystemLanguage::Other) return std::string();
            return "unknown language \"" + code + "\" (languages: " + kLanguages + ")";
          },
          ""));
  app.add_option("--seed", o.seed, "Seed of the random source, so that runs repeat")->type_name("N");
  app.add_option("--scene", o.scene, "The scene to start in")->type_name("NAME");
  app.add_option("--assets", o.assets, "The folder of data files and pictures")->type_name("DIR");
  app.add_option("--font", o.font, "The font file to draw texts with")->type_name("PATH");
  app.add_option("--import", o.import, "Replace the stored game with a save text (the old one is kept as a backup)")
      ->type_name("FILE");
  app.add_option("--log", o.log, "The log file (default: forjaria.log beside the store)")->type_name("FILE");
  app.add_flag("--verbose", o.verbose, "Debug lines on the terminal too, not only in the log file");
  bool version = false;  // a plain flag: "--version extra" is refused like any stray word
  app.add_flag("--version", version, "Print the version and stop");
  app.add_option("--sign-in", o.signIn, "How the local games service answers sign-in (tests)")
      ->check(CLI::IsMember({"ok", "fail"}).description(""))
      ->type_name("ok|fail");
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& e) {
    return app.exit(e);
  } catch (const CLI::ParseError& e) {
    std::cerr << "forjaria: " << e.what() << "\nRun with --help for the options.\n";
    return 2;
  }
  if (version) {
    std::cout << "forjaria " << FORJARIA_VERSION << '\n';
    return 0;
  }
  try {
    return Play(o);
  } catch (const std::exception& e) {
    Tell(o, true, e.what());
    return 2;
  }
}
