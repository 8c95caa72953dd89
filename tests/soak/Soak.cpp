// forjaria_soak: plays the real game scene for hours of game time under the driver, at
// random: presses on every control shown, pauses, focus changes, restarts on the same
// store, scene switches and time jumps. Controls that wipe or replace the game are pressed
// only on rare steps, after which the checks start again from the new state. After every
// step the game's state is checked (SoakChecks.h), and every driver failure and every
// error line in the log is a fault. Controls are found in the scene tree, so every screen
// is covered as it is shown.
//
//   forjaria_soak [--hours H] [--wall SECONDS] [--seed N] [--dir FOLDER] [--verbose]
//
// Stops at H hours of game time (24) or after SECONDS of wall time (no limit); exits 0
// when no fault was found, 1 otherwise, with the faults and the last steps on stderr.

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/commands/GameCommands.h"
#include "backends/headless/Driver.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/VerticalList.h"
#include "game/scenes/GameScenes.h"
#include "game/session/Backups.h"
#include "game/session/Player.h"
#include "game/views/SceneKit.h"
#include "tests/soak/SoakChecks.h"

namespace {

namespace fs = std::filesystem;

struct Options {
  double hours = 24;
  double wall = 0;
  uint64_t seed = 1;
  fs::path dir = fs::temp_directory_path() / "forjaria-soak";
  bool verbose = false;
};

// A control pressed only on rare steps: it deletes, imports or restores the whole game.
bool Wipes(const std::string& path) {
  // Destructive actions ask first: their confirmation is the wipe itself.
  static const std::regex wipe("delete|excluir|apagar|import|restore|restaur|backup|wipe|replace|substitu|confirm",
                               std::regex::icase);
  return std::regex_search(path, wipe);
}

class Soak {
 public:
  explicit Soak(const Options& o) : o_(o), rng_(o.seed) {
    fs::remove_all(o.dir);
    fs::create_directories(o.dir);
    store_ = o.dir / "prefs.sqlite";
    logPath_ = o.dir / "soak.log";
    engine::log::SetStderr(false);
    // One file that never rotates, so that every line is read once.
    engine::log::OpenFile(logPath_, uint64_t{1} << 40, 1);
    utc_ = *engine::ParseUtc("2026-06-01T08:00:00Z");
  }

  int Run() {
    const auto start = std::chrono::steady_clock::now();
    Start();
    const double target = o_.hours * 3600;
    while (game_ < target && faults_.empty()) {
      if (o_.wall > 0 && std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > o_.wall)
        break;
      Step();
      Check();
    }
    if (faults_.empty()) Stop();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << "soak: " << steps_ << " steps, " << game_ / 3600 << " h of game time (" << played_ / 3600
              << " h played, the rest away) in " << wall << " s; " << presses_ << " presses on " << controls_.size()
              << " controls, " << restarts_ << " restarts, " << saves_ << " store checks, " << wipes_ << " wipes; "
              << faults_.size() << " faults" << std::endl;
    if (o_.verbose)
      for (const auto& c : controls_) std::cout << "  control: " << c << std::endl;
    if (faults_.empty()) return 0;
    for (const auto& f : faults_) std::cerr << "FAULT: " << f << std::endl;
    std::cerr << "last steps:" << std::endl;
    for (const auto& s : recent_) std::cerr << "  " << s << std::endl;
    return 1;
  }

 private:
  void Start() {
    world_ = std::make_unique<engine::World>();
    world_->SetStore(engine::OpenSqliteStore(store_));
    world_->GetClocks().SetRealTime(0);
    world_->GetClocks().SetUtc(utc_);
    world_->GetRandom().Seed(rng_());
    RegisterGameScenes(*world_);
    world_->LoadSceneNow("MainScene");
    host_ = std::make_unique<engine::HeadlessHost>(*world_, kit::kScreen);
    driver_ = std::make_unique<engine::Driver>(*world_, *host_, out_, err_);
    paused_ = blurred_ = false;
    Do("frames 2");
  }

  void Stop() {
    Do("quit");
    utc_ = world_->GetClocks().UtcNow();
    driver_.reset();
    host_.reset();
    world_.reset();
  }

  // One driver command; its failure is a fault.
  bool Do(const std::string& line) {
    Remember(line);
    err_.str("");
    const bool ok = driver_->RunLine(line, static_cast<int>(++lines_), "soak");
    if (!ok) faults_.push_back("driver: " + err_.str());
    out_.str("");
    return ok;
  }

  void Remember(const std::string& s) {
    recent_.push_back(s);
    if (recent_.size() > 30) recent_.pop_front();
  }

  // Paths of the controls shown and interactable now, as the driver finds them.
  std::vector<std::string> Controls() {
    std::vector<std::string> found;
    lists_.clear();
    const auto walk = [&](const auto& self, engine::SceneObject& o, const std::string& path) -> void {
      if (o.IsDestroyed() || !o.Shown() || !o.Active()) return;
      const std::string here = path.empty() ? o.Name() : path + "/" + o.Name();
      const auto* button = o.GetComponent<engine::Button>();
      const auto* toggle = o.GetComponent<engine::Toggle>();
      const bool usable = (button && button->interactable) || (toggle && toggle->interactable);
      if (o.GetComponent<engine::VerticalList>() && world_->FindByPath(here) == &o && engine::InView(o))
        lists_.push_back(here);
      // A name shared along the way would lead the driver elsewhere; a control something
      // covers is out of the player's reach.
      if (usable && world_->FindByPath(here) == &o && Reachable(o)) found.push_back(here);
      for (size_t i = 0; i < o.ChildCount(); ++i) self(self, *o.Child(i), here);
    };
    engine::ComputeLayout(*world_, kit::kScreen);
    for (engine::SceneObject* root : world_->Roots()) walk(walk, *root, "");
    return found;
  }

  bool Reachable(engine::SceneObject& o) {
    const auto* r = o.GetComponent<engine::UiRect>();
    if (!r) return true;  // in the world layer
    const engine::Rect& b = r->rect;
    engine::SceneObject* hit = engine::HitTest(*world_, {b.x + b.w / 2, b.y + b.h / 2});
    for (engine::SceneObject* c = hit; c; c = c->Parent())
      if (c == &o) return true;
    return false;
  }

  double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng_); }
  bool Chance(double p) { return Uniform(0, 1) < p; }

  // The wall clock moves on by seconds, standing for time away.
  void Jump(double seconds) {
    const auto now = world_->GetClocks().UtcNow();
    const auto then = now + std::chrono::seconds(static_cast<int64_t>(seconds));
    Do("utc " + engine::FormatUtc(then));
    game_ += seconds;
  }

  void Advance(double seconds) {
    const int fps = std::array{10, 20, 60}[rng_() % 3];
    std::ostringstream line;
    line << "advance " << seconds << " " << fps;
    if (Do(line.str())) {
      game_ += seconds;
      played_ += seconds;
    }
  }

  void Step() {
    ++steps_;
    const double r = Uniform(0, 1);
    if (paused_) {
      // Away while paused, then back.
      Jump(Chance(0.9) ? Uniform(1, 120) : Uniform(300, 1800));
      Do("resume");
      paused_ = false;
    } else if (blurred_) {
      Jump(Chance(0.6) ? Uniform(0, 20) : Uniform(20, 600));
      Do("focus");
      blurred_ = false;
    } else if (r < 0.60) {
      Press();
    } else if (r < 0.85) {
      Advance(Chance(0.7) ? Uniform(0.05, 3) : Uniform(3, 600));
    } else if (r < 0.89) {
      Do("pause");
      paused_ = true;
      StoreCheck();
    } else if (r < 0.93) {
      Do("blur");
      blurred_ = true;
    } else if (r < 0.945) {
      Restart();
    } else if (r < 0.96) {
      SwitchScene();
    } else if (r < 0.966) {
      Replace();
    } else if (r < 0.985) {
      static const char* keys[] = {"Escape", "1", "2", "3", "4", "5", "Left", "Right", "Up", "Down", "Space", "Shift"};
      Do(std::string("key ") + keys[rng_() % std::size(keys)]);
    } else {
      Jump(Uniform(1, 300));  // the clock moves while playing (a device clock change)
    }
  }

  void Press() {
    std::vector<std::string> controls = Controls();
    if (!lists_.empty() && Chance(0.05)) {
      std::ostringstream line;
      line << "scroll \"" << lists_[rng_() % lists_.size()] << "\" " << static_cast<int>(Uniform(-900, 900));
      Do(line.str());
      return;
    }
    std::vector<std::string> usable;
    for (const auto& c : controls) {
      controls_.insert(c);
      if (!Wipes(c)) usable.push_back(c);
    }
    if (usable.empty() || (controls.size() > usable.size() && Chance(0.01))) {
      // A rare step: the game is wiped or replaced, and the checks start again from it.
      std::vector<std::string> wipes;
      for (const auto& c : controls)
        if (Wipes(c)) wipes.push_back(c);
      if (wipes.empty()) return;
      ++wipes_;
      Do("click " + wipes[rng_() % wipes.size()]);
      fresh_ = true;
      return;
    }
    ++presses_;
    Do("click " + usable[rng_() % usable.size()]);
  }

  // A rare step that replaces the game through the driver: a save text exported earlier
  // is imported, or a backup restored. The checks then start again from what came in.
  void Replace() {
    const fs::path text = o_.dir / "export.txt";
    if (!Started()) return;
    if (!fs::exists(text) || Chance(0.5)) {
      Do("export " + text.string());
      return;
    }
    ++wipes_;
    if (Chance(0.5)) {
      Do("import " + text.string());
    } else {
      const size_t n = Backups::List(*world_).size();
      if (n == 0) return;
      Do("restore-backup " + std::to_string(1 + rng_() % n));
    }
    fresh_ = true;
    ReadBackCheck("after a replacement");
  }

  void Restart() {
    ++restarts_;
    const bool started = Started();
    Stop();
    const double away = Chance(0.7) ? Uniform(0, 60) : Uniform(60, 1800);
    utc_ += std::chrono::seconds(static_cast<int64_t>(away));
    game_ += away;
    Start();
    fresh_ = true;
    // The close saved the game: the new start finds it readable, as it was written.
    if (started) ReadBackCheck("after a restart");
  }

  void SwitchScene() {
    static const char* scenes[] = {"MainScene", "MainSceneAtualizacao", "Dungeon"};
    std::vector<std::string> known;
    for (const char* s : scenes)
      if (world_->HasScene(s)) known.emplace_back(s);
    if (known.empty()) return;
    const bool started = Started();
    if (!Do("scene " + known[rng_() % known.size()])) return;
    fresh_ = true;
    if (started) ReadBackCheck("after a scene switch");
  }

  bool Started() {
    Player* p = Player::instance.Get();
    return p && p->CanSave();
  }

  void StoreCheck() {
    if (!Started()) return;
    ++saves_;
    for (const auto& f : soak::CheckStoreMatchesMemory()) faults_.push_back("after a pause: " + f);
  }

  void ReadBackCheck(const std::string& when) {
    ++saves_;
    for (const auto& f : soak::CheckStoreReadsBack()) faults_.push_back(when + ": " + f);
  }

  void Check() {
    if (!world_) return;
    // A start restores the stored game over the start values: nothing to compare with.
    const bool started = Started();
    if (started != wasStarted_) fresh_ = true;
    wasStarted_ = started;
    for (const auto& f : soak::CheckState(gold_, fresh_)) faults_.push_back(f);
    for (const auto& f : soak::CheckDeposits()) faults_.push_back(f);
    fresh_ = false;
    ScanLog();
  }

  // Error lines written to the log since the last look.
  void ScanLog() {
    std::error_code ec;
    if (fs::file_size(logPath_, ec) < logRead_) logRead_ = 0;  // started again
    std::ifstream in(logPath_, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(logRead_));
    std::string line;
    while (std::getline(in, line)) {
      if (in.eof()) break;  // a line still being written
      logRead_ += line.size() + 1;
      if (line.find(" [error] ") != std::string::npos) faults_.push_back("log: " + line.substr(0, 300));
    }
  }

  Options o_;
  std::mt19937_64 rng_;
  fs::path store_, logPath_;
  engine::UtcTime utc_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::HeadlessHost> host_;
  std::unique_ptr<engine::Driver> driver_;
  std::ostringstream out_, err_;
  bool paused_ = false, blurred_ = false;
  bool fresh_ = true;  // the state was just wiped or replaced: no earlier values to compare with
  bool wasStarted_ = false;
  soak::Gold gold_;
  double game_ = 0, played_ = 0;
  uint64_t steps_ = 0, lines_ = 0, presses_ = 0, restarts_ = 0, saves_ = 0, wipes_ = 0;
  size_t logRead_ = 0;
  std::set<std::string> controls_;
  std::vector<std::string> lists_;  // scrolling lists in view, found with the controls
  std::deque<std::string> recent_;
  std::vector<std::string> faults_;
};

}  // namespace

int main(int argc, char** argv) {
  RegisterGameCommands();
  Options o;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const auto value = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::cerr << "forjaria_soak: " << a << " needs a value\n";
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--hours")
      o.hours = std::stod(value());
    else if (a == "--wall")
      o.wall = std::stod(value());
    else if (a == "--seed")
      o.seed = std::stoull(value());
    else if (a == "--dir")
      o.dir = value();
    else if (a == "--verbose")
      o.verbose = true;
    else {
      std::cerr << "usage: forjaria_soak [--hours H] [--wall SECONDS] [--seed N] [--dir FOLDER] [--verbose]\n";
      return 2;
    }
  }
  return Soak(o).Run();
}
