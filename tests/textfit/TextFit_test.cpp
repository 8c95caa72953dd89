// Every text on every screen of the game scene fits its box in English and in Portuguese:
// a line that runs past its box, more lines than the box has room for, or a word cut in two
// because it is wider than its box. Measured with the font the window draws with. And no
// screen shows a table text of the other language (a label that missed the switch, or a
// copy of a table text written into the code).
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "backends/headless/Driver.h"
#include "backends/sdl/TextCache.h"
#include "backends/sdl/TextLayout.h"
#include "engine/platform/Language.h"
#include "engine/platform/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "game/rules/DefinicoesItens.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/MainNavigation.h"
#include "game/session/Backups.h"
#include "game/session/Player.h"
#include "game/state/PlayerStats.h"
#include "game/views/LeaderboardPanel.h"
#include "game/views/SceneKit.h"

namespace {

class Fonts {
 public:
  // The font is looked for by opening it: the library first.
  Fonts() : ok_(TTF_WasInit() || TTF_Init() == 0) { files_ = engine::sdl::FindFonts({}); }
  ~Fonts() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
  }
  bool Ok() const { return ok_ && !files_.regular.empty(); }
  TTF_Font* Get(int size, bool bold) {
    auto& f = fonts_[{size, bold}];
    if (!f) {
      const auto& file = bold && !files_.bold.empty() ? files_.bold : files_.regular;
      f = TTF_OpenFont(file.c_str(), size);
      if (f && bold && files_.bold.empty()) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
    }
    return f;
  }

 private:
  bool ok_ = false;
  engine::sdl::FontFiles files_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
};

// What a text needs that its box does not give it; "" when it fits.
std::string misfit(Fonts& fonts, const engine::TextBase& label, const engine::Rect& box) {
  const int size = static_cast<int>(std::lround(label.fontSize));
  TTF_Font* regular = fonts.Get(size, false);
  if (!regular) return "";
  const bool rich = dynamic_cast<const engine::RichText*>(&label) != nullptr;
  const auto runs = rich ? engine::sdl::ParseRichText(label.text, label.color, label.bold)
                         : std::vector<engine::sdl::TextRun>{{label.text, label.color, label.bold}};
  const engine::sdl::MeasureText measure = [&](std::string_view text, bool bold) {
    int w = 0, h = 0;
    if (!text.empty()) TTF_SizeUTF8(fonts.Get(size, bold), std::string(text).c_str(), &w, &h);
    return w;
  };
  const int wrap = label.wrap ? std::max(1, static_cast<int>(std::floor(box.w))) : 0;
  std::ostringstream why;
  if (label.wrap) {
    for (const auto& run : runs) {
      std::istringstream words(run.text);
      for (std::string word; words >> word;)
        if (measure(word, run.bold) > wrap) why << "the word \"" << word << "\" is wider than the box; ";
    }
  }
  const auto lines = engine::sdl::BreakLines(runs, wrap, measure);
  const int skip = TTF_FontLineSkip(regular);
  int width = 0;
  for (const auto& l : lines) width = std::max(width, l.width);
  if (static_cast<float>(width) > box.w + 1) why << width << " px wide in a box of " << box.w << "; ";
  // A line needs most of its height: the font's line gap may stick out a little.
  const float need = static_cast<float>(skip) * (static_cast<float>(lines.size()) - 0.35f);
  if (need > box.h) why << lines.size() << " lines of " << skip << " px in a box " << box.h << " high; ";
  return why.str();
}

// The texts of the label and message tables that only the other language uses.
std::set<std::string> otherLanguageTexts(bool portuguese) {
  std::set<std::string> out, own;
  for (const char* file : {"data/labels.json", "data/messages.json"}) {
    const auto text = engine::LoadText(file);
    if (!text) continue;
    const auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (!doc.is_object() || !doc.contains("data")) continue;
    for (const auto& e : doc["data"]) {
      const std::string en = e.value("en", ""), pt = e.value("pt_br", "");
      if (en == pt) continue;
      out.insert(portuguese ? en : pt);
      own.insert(portuguese ? pt : en);
    }
  }
  for (const auto& t : own) out.erase(t);
  return out;
}

struct Screen {
  std::string name;
  std::function<void(engine::World&)> open;
};

class TextFit : public ::testing::TestWithParam<const char*> {
 protected:
  void TearDown() override { engine::SetSystemLanguageOverride(""); }
};

TEST_P(TextFit, EveryTextOfEveryScreenFitsItsBox) {
  Fonts fonts;
  if (!fonts.Ok()) GTEST_SKIP() << "no DejaVu Sans to measure with";
  engine::SetSystemLanguageOverride(GetParam());
  engine::World world;
  world.GetClocks().SetManualRealTime(true);
  world.GetRandom().Seed(20261223);  // the same researched deposit each run
  RegisterGameScenes(world);
  ASSERT_TRUE(world.LoadSceneNow("MainScene"));
  world.Step(0.25);

  std::vector<Screen> screens{{"start panel", [](engine::World&) {}}};
  screens.push_back({"game", [](engine::World& w) {
                       if (engine::SceneObject* b = w.FindByPath("StartButton")) {
                         w.PointerDown(*b);
                         w.PointerUp(*b);
                       }
                       w.Step(0.25);
                       // A game well under way, so that the lists hold long rows: every bar and piece
                       // unlocked, some of each in the bag, gold for everything, a deposit researched.
                       PlayerStats& stats = *PlayerStats::stats.Get();
                       stats.smithingLvl = stats.miningLvl = 99;
                       stats.gold = stats.totalGold = 987'654'321'987ull;
                       stats.resets = 12;
                       auto& inv = *PlayerStats::newInventario;
                       for (const auto& [code, ore] : DefinicoesItens::ores())
                         inv.addItem(ore.GetNome(), 123456, code, "Minerio", 0);
                       for (const auto& [code, bar] : DefinicoesItens::barras())
                         inv.addItem(bar.GetNome(), 7890, code, "Barra", 0);
                       for (const auto& [code, piece] : DefinicoesItens::equipamentos()) {
                         inv.addItem(piece.GetNome(), 12, code, "Equipamento", 0);
                         inv.addItem(piece.GetNome() + " +99", 3, code, "Equipamento", 99);
                       }
                       stats.upouDeLvl = true;
                       w.Step(0.25);
                       if (engine::SceneObject* research = w.FindByPath("ResearchBox")) {
                         w.PointerDown(*research);
                         w.PointerUp(*research);
                       }
                       // A backup of it, for the saved game's panel to list (the largest game).
                       Player::instance->SaveFunc();
                       Backups::Take(w);
                       w.Step(1.6);  // past the inventory's next refresh, so its columns hold the bag
                     }});
  const size_t tabs = 5;
  for (size_t t = 0; t < tabs; ++t)
    for (size_t s = 0; s < 3; ++s)
      screens.push_back({"tab " + std::to_string(t) + "." + std::to_string(s), [t, s](engine::World&) {
                           if (auto* nav = MainNavigation::instance.Get())
                             if (t < nav->tabs.size() && s < nav->tabs[t].subTabs.size()) nav->OpenSubTab(t, s);
                         }});
  screens.push_back({"settings", [](engine::World&) {
                       if (auto* nav = MainNavigation::instance.Get()) nav->OpenSettings();
                     }});
  screens.push_back({"leaderboards", [](engine::World& w) {
                       if (auto* o = w.Find(LeaderboardPanel::kName))
                         o->GetComponent<LeaderboardPanel>()->Open("tester");
                     }});
  // Every overlay panel, one at a time (the leaderboards' rows are filled above).
  engine::SceneObject* overlays = world.Find("Overlays");
  ASSERT_NE(overlays, nullptr);

  const bool portuguese = std::string(GetParam()).rfind("pt", 0) == 0;
  const std::set<std::string> foreign = otherLanguageTexts(portuguese);
  std::vector<std::string> faults;
  std::map<std::string, int> checked;
  auto check = [&](const std::string& screen) {
    world.Step(0.05);
    engine::ComputeLayout(world, kit::kScreen);
    for (engine::SceneObject* top : world.Roots())
      for (engine::TextBase* t : top->GetComponentsInTree<engine::TextBase>(true)) {
        if (t->text.empty()) continue;
        if (foreign.count(t->text))
          faults.push_back(screen + ": " + t->Object().Path() + " \"" + t->text + "\": in the other language");
        const engine::SceneObject* o = &t->Object();
        while (o && !o->GetComponent<engine::UiRect>()) o = o->Parent();
        if (!o) continue;
        const engine::Rect box = o->GetComponent<engine::UiRect>()->rect;
        if (box.w <= 0 || box.h <= 0) continue;
        ++checked[screen];
        if (std::getenv("TEXTFIT_LIST"))
          std::printf("TEXT %s | %s | %s\n", screen.c_str(), t->Object().Path().c_str(), t->text.c_str());
        std::string why = misfit(fonts, *t, box);
        // The bag's columns list one entry a line: an entry broken over two reads as two.
        const std::string& n = t->Object().Name();
        if (n == "InventarioText" || n == "Inventario2Text") {
          std::istringstream lines(t->text);
          for (std::string line; std::getline(lines, line);) {
            int w = 0, h = 0;
            if (TTF_Font* f = fonts.Get(static_cast<int>(std::lround(t->fontSize)), t->bold); f && !line.empty())
              TTF_SizeUTF8(f, line.c_str(), &w, &h);
            if (static_cast<float>(w) > box.w + 1) why += "the entry \"" + line + "\" does not fit on one line; ";
          }
        }
        if (!why.empty()) faults.push_back(screen + ": " + t->Object().Path() + " \"" + t->text + "\": " + why);
      }
  };
  for (const Screen& s : screens) {
    s.open(world);
    check(s.name);
  }
  for (size_t i = 0; i < overlays->ChildCount(); ++i) {
    for (size_t j = 0; j < overlays->ChildCount(); ++j) overlays->Child(j)->SetShown(j == i);
    check("overlay " + overlays->Child(i)->Name());
  }
  // The dungeon, and the way back.
  for (const char* scene : {"Dungeon", "MainSceneAtualizacao"}) {
    if (!world.HasScene(scene)) continue;
    world.LoadScene(scene);
    world.Step(0.25);
    world.Step(0.25);
    check(std::string("scene ") + scene);
  }
  // TEXTFIT_LIST=1 lists every text looked at, screen by screen.
  if (std::getenv("TEXTFIT_LIST"))
    for (auto& [k, v] : checked) std::printf("CHECKED %s %d\n", k.c_str(), v);
  std::sort(faults.begin(), faults.end());
  faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
  std::string all;
  for (const auto& f : faults) all += "\n  " + f;
  EXPECT_TRUE(faults.empty()) << faults.size() << " texts do not fit:" << all;
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit, ::testing::Values("en", "pt_BR"),
                         [](const auto& p) { return std::string(p.param) == "en" ? "English" : "Portuguese"; });

}  // namespace
