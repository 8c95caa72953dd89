// The settings screen: the language, the tips banner, the games service (sign-in and the
// leaderboards), the damaged saves kept aside, and the deletion of the saved game. Also the
// games service's leaderboard screen, an overlay over everything.

#include <functional>
#include <string>

#include "engine/scene/World.h"
#include "engine/ui/VerticalList.h"
#include "game/l10n/LabelIndex.h"
#include "game/l10n/UiTranslator.h"
#include "game/scenes/Screens.h"
#include "game/services/DeleteSave.h"
#include "game/services/Leaderboard.h"
#include "game/services/LocalGamesService.h"
#include "game/services/Signin.h"
#include "game/session/Backups.h"
#include "game/session/SavePanel.h"
#include "game/views/ConfirmPanel.h"
#include "game/views/LeaderboardPanel.h"
#include "game/views/SceneKit.h"
#include "game/views/SettingsPanel.h"

namespace {

using engine::SceneObject;

constexpr engine::Color kDanger{0.74f, 0.25f, 0.22f, 1};
constexpr engine::Color kShade{0.0f, 0.0f, 0.0f, 0.62f};

// The label is created empty and takes its words from the label index. The same text comes back,
// so a caller can go on styling it in one expression.
engine::Text& bound(ScreenContext& ctx, engine::Text& text, int index) { return ctx.labels.Bind(text, index); }

// The y values passed in leave 8 units between neighbours: the language section starts at 48 and
// is 92 high, so the banner section starts at 48 + 92 + 8 = 148.
SceneObject& section(SceneObject& holder, const char* name, float y, float h) {
  return kit::Panel(holder, name, {12, y, 516, h}, kit::kPanel);
}

engine::Text& heading(ScreenContext& ctx, SceneObject& parent, const char* name, engine::Rect box, int index) {
  engine::Text& t = bound(ctx, kit::Label(parent, name, box, "", 20, kit::kText, engine::HAlign::Left), index);
  t.bold = true;
  return t;
}

engine::Text& hint(ScreenContext& ctx, SceneObject& parent, const char* name, engine::Rect box, int index) {
  return bound(ctx, kit::Label(parent, name, box, "", 15, kit::kTextDim, engine::HAlign::Left), index);
}

// The caption is created empty and then bound to the label index. The button is returned so the
// caller can hook OnRelease or keep its object.
engine::Button& button(ScreenContext& ctx, SceneObject& parent, const char* name, engine::Rect box, int index,
                       engine::Color color = kit::kButton, float size = 20) {
  const kit::TextButton b = kit::CaptionedButton(parent, name, box, "", color, size);
  bound(ctx, b.caption, index);
  return b.button;
}

// Looks the words up at the moment of the call, for questions put together on a press, where bound
// ties a lasting text object to an index. With no translator the result is an empty string.
std::string label(int index) {
  UiTranslator* t = UiTranslator::translator.Get();
  return t ? t->GetMessage(index) : std::string();
}

// Deleting asks first what is lost; with backups kept, a second question asks whether they go
// too, each choice saying what it does (Esc keeps them, the safe answer).
void askToDelete(engine::World& world, engine::Ref<DeleteSave> deleter) {
  // Nothing is deleted before this question is confirmed, and its decline action is empty. The
  // world is captured by reference and used when the answer comes, so it must outlive the open
  // question.
  ConfirmPanel::Ask(
      label(LabelIndex::DeleteSaveQuestion),
      [&world, deleter] {
        // Shared by the three ways a deletion can end: no backups, backups cleared, backups kept.
        // The Ref is looked up when it runs, so an answer that comes after the DeleteSave is gone
        // leaves the save alone.
        auto erase = [deleter] {
          if (DeleteSave* d = deleter.Get()) d->Delete();
        };
        // Counted after the first yes, so the number in the second question is current. With 0
        // backups the second question is skipped.
        const size_t backups = Backups::List(world).size();
        if (backups == 0) return erase();
        // The save goes whichever of the two actions runs: both end in erase and differ in whether
        // the backups are cleared first. Declining keeps the save at the first question, not here.
        ConfirmPanel::Ask(
            label(LabelIndex::DeleteBackupsQuestion) + "\n\n" + label(LabelIndex::DeleteBackupsCount) + " " +
                std::to_string(backups),
            [&world, erase] {
              Backups::Clear(world);
              erase();
            },
            erase, label(LabelIndex::DeleteBackupsConfirm), label(LabelIndex::DeleteKeepBackups));
      },
      {}, label(LabelIndex::DeleteSaveConfirm));
}

void buildLeaderboardScreen(ScreenContext& ctx) {
  SceneObject& panel = ctx.overlays.CreateChild(LeaderboardPanel::kName);
  panel.AddComponent<engine::UiRect>().Fill();
  panel.AddComponent<engine::Image>().color = kShade;
  auto& screen = panel.AddComponent<LeaderboardPanel>();
  screen.noScoreLabel = LabelIndex::NoScoreYet;
  screen.playerLabel = LabelIndex::SignedInAs;
  // The games service opens the screen through this function and learns from the result whether
  // there was a panel to open. The Ref keeps the function callable after the overlay is destroyed,
  // when it returns false. Building the screen again replaces it.
  LocalGamesService::leaderboardScreen = [ref = engine::Ref<LeaderboardPanel>(&screen)](const std::string& player) {
    LeaderboardPanel* shown = ref.Get();
    if (shown) shown->Open(player);
    return shown != nullptr;
  };

  SceneObject& card = kit::Panel(panel, "LeaderboardCard", {24, 170, 492, 600}, kit::kPanel, 16);
  bound(ctx, kit::Label(card, "LeaderboardTitle", {20, 16, 452, 44}, "", 32, kit::kAccent),
        LabelIndex::LeaderboardTitle)
      .bold = true;
  screen.playerName = &kit::Label(card, "LeaderboardPlayer", {20, 62, 452, 28}, "", 17, kit::kTextDim);
  // Both arrays and the panel's scores and whens share one index, so a board must keep the same
  // place in all four. Mining levels, for example, is entry 1 here and fills scores[1] and
  // whens[1].
  const int names[] = {LabelIndex::BoardTotalGold, LabelIndex::BoardMiningLevels, LabelIndex::BoardSmithingLevels,
                       LabelIndex::BoardResets};
  const char* rows[] = {"BoardTotalGold", "BoardTotalMiningLvl", "BoardTotalSmithingLvl", "BoardResets"};
  for (size_t i = 0; i < 4; ++i) {
    // Rows are 88 high in steps of 100. The last one, i = 3, spans 404 to 492 and ends above the
    // close button at 518; a fifth would run into it.
    SceneObject& row = kit::Panel(card, rows[i], {16, 104 + 100.0f * static_cast<float>(i), 460, 88}, kit::kPanelDark);
    bound(ctx,
          kit::Label(row, std::string(rows[i]) + "Name", {16, 8, 428, 28}, "", 19, kit::kText, engine::HAlign::Left),
          names[i]);
    auto& best =
        kit::Label(row, std::string(rows[i]) + "Best", {16, 40, 220, 40}, "", 28, kit::kAccent, engine::HAlign::Left);
    best.bold = true;
    screen.scores[i] = &best;
    screen.whens[i] = &kit::Label(row, std::string(rows[i]) + "When", {236, 40, 208, 40}, "", 15, kit::kTextDim,
                                  engine::HAlign::Right);
  }
  engine::Button& close =
      button(ctx, card, "LeaderboardCloseButton", {146, 518, 200, 60}, LabelIndex::LeaderboardClose, kit::kAccent, 22);
  engine::Ref<LeaderboardPanel> ref(&screen);
  close.OnRelease([ref] {
    if (LeaderboardPanel* p = ref.Get()) p->Close();
  });
  panel.SetShown(false);
}

}  // namespace

void BuildSettingsScreen(ScreenContext& ctx, SceneObject& holder) {
  auto& panel = holder.AddComponent<SettingsPanel>();
  // The sections stack and scroll (wheel or drag) when they outgrow the screen.
  auto& stack = holder.AddComponent<engine::VerticalList>();
  stack.paddingTop = 4;
  stack.paddingBottom = 8;
  auto& title =
      bound(ctx, kit::Label(holder, "SettingsTitle", {16, 4, 508, 40}, "", 30, kit::kAccent, engine::HAlign::Left),
            LabelIndex::SettingsTitle);
  title.bold = true;

  // Language.
  SceneObject& language = section(holder, "LanguageSection", 48, 92);
  heading(ctx, language, "LanguageTitle", {16, 8, 484, 30}, LabelIndex::Language);
  panel.english = button(ctx, language, "LanguageEnglish", {16, 40, 234, 44}, LabelIndex::LanguageEnglish).Object();
  panel.portuguese =
      button(ctx, language, "LanguagePortuguese", {266, 40, 234, 44}, LabelIndex::LanguagePortuguese).Object();

  // The tips banner.
  SceneObject& banner = section(holder, "BannerSection", 148, 86);
  heading(ctx, banner, "BannerTitle", {16, 8, 250, 30}, LabelIndex::BannerSetting);
  hint(ctx, banner, "BannerHint", {16, 36, 234, 44}, LabelIndex::BannerSettingHint);
  panel.bannerOn =
      button(ctx, banner, "BannerOn", {256, 20, 118, 46}, LabelIndex::BannerShow, kit::kButton, 18).Object();
  panel.bannerOff =
      button(ctx, banner, "BannerOff", {382, 20, 118, 46}, LabelIndex::BannerHide, kit::kButton, 18).Object();

  // The games service: sign-in, then the leaderboards.
  SceneObject& games = section(holder, "GamesSection", 242, 86);
  heading(ctx, games, "GamesTitle", {16, 8, 250, 30}, LabelIndex::GamesService);
  // The hint, the failure note and the signed-in text share the box {16, 36, 250, 44}, so two
  // shown together would be drawn over one another. The note starts hidden.
  panel.signInHint = hint(ctx, games, "SignInHint", {16, 36, 250, 44}, LabelIndex::SignInHint).Object();
  engine::Text& failed = hint(ctx, games, "SignInFailedText", {16, 36, 250, 44}, LabelIndex::SignInFailed);
  failed.color = kit::kAccent;
  failed.Object().SetShown(false);
  panel.signInFailed = failed.Object();
  panel.signedInAs =
      &kit::Label(games, "SignedInAsText", {16, 36, 250, 44}, "", 15, kit::kTextDim, engine::HAlign::Left);
  // This holder covers the same rectangle as the sign-in button below, so the two have to take
  // turns there. The leaderboard button sits at 0, 0 because its position is relative to the
  // holder.
  SceneObject& services = games.CreateChild("GamesServiceButtons");
  services.AddComponent<engine::UiRect>().SetBox(276, 20, 224, 46);
  engine::Button& boards =
      button(ctx, services, "LeaderboardButton", {0, 0, 224, 46}, LabelIndex::Leaderboards, kit::kAccent);
  SceneObject& leaderboard = ctx.root.CreateChild("Leaderboard");
  engine::Ref<Leaderboard> placar(&leaderboard.AddComponent<Leaderboard>());
  boards.OnRelease([placar] {
    if (Leaderboard* l = placar.Get()) l->ShowLeaderboard();
  });
  engine::Button& signIn = button(ctx, games, "SignInButton", {276, 20, 224, 46}, LabelIndex::SignIn, kit::kAccent);
  auto& signin = signIn.Object().AddComponent<Signin>();
  // Signin gets the same failure note that SettingsPanel holds, so hiding or showing it from
  // either one changes what the other sees.
  signin.corvaneHolder = services;
  signin.failedNote = failed.Object();

  // Damaged saves kept aside.
  SceneObject& kept = section(holder, "KeptAsideSection", 336, 146);
  heading(ctx, kept, "KeptAsideTitle", {16, 8, 484, 28}, LabelIndex::KeptAsideTitle);
  // This line and the list below it overlap, so they are alternatives; the list starts hidden.
  panel.keptAsideNone = hint(ctx, kept, "KeptAsideNone", {16, 40, 484, 30}, LabelIndex::KeptAsideNone).Object();
  SceneObject& list = kept.CreateChild("KeptAsideList");
  panel.keptAsideList = list;
  list.AddComponent<engine::UiRect>().SetBox(16, 36, 484, 104);
  hint(ctx, list, "KeptAsideHint", {0, 0, 484, 20}, LabelIndex::KeptAsideHint).fontSize = 13;
  auto& files = kit::Label(list, "KeptAsideFiles", {0, 22, 484, 82}, "", 13, kit::kText, engine::HAlign::Left);
  // File names grow down from just under the hint: the hint ends at 20, and this box runs from 22
  // to 104, the full height of the list.
  files.vAlign = engine::VAlign::Top;
  panel.keptAside = &files;
  list.SetShown(false);

  // Deleting the saved game: asked first, then "DeleteSave" and a new game scene.
  SceneObject& erase = section(holder, "DeleteSection", 490, 62);
  engine::Button& del = button(ctx, erase, "DeleteSaveButton", {8, 7, 224, 48}, LabelIndex::DeleteSave, kDanger, 18);
  auto& deleteSave = del.Object().AddComponent<DeleteSave>();
  // The saved game's own panel: copy, paste and the backups.
  button(ctx, erase, "SaveAndBackupsButton", {276, 7, 224, 48}, LabelIndex::SaveAndBackups, kit::kButton, 18)
      .OnRelease([] {
        if (SavePanel* p = SavePanel::instance.Get()) p->Open();
      });
  engine::Ref<DeleteSave> deleter(&deleteSave);
  engine::World& world = ctx.world;
  // The press comes after this function has returned, so the handler keeps the world and the Ref,
  // not ctx. The Ref goes empty if the button, which carries the DeleteSave, is destroyed.
  del.OnRelease([&world, deleter] { askToDelete(world, deleter); });

  // Sound, below the fold: the sections above keep their places.
  BuildSoundSettings(ctx, holder);

  // Built under the overlays and not in holder, so the stack neither places nor scrolls it.
  buildLeaderboardScreen(ctx);
}
