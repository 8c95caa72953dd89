/*
 * Drives the settings screen: presses change the language or the banner setting, and Light paints
 * the state read back from PlayerStats, BannerAds and GamesService. Light runs after a choice, on
 * show and at each update while visible, so changes made elsewhere appear too; it compares values
 * with those it last painted to avoid needless repainting. The list of kept-aside saves is
 * separate: RefreshKeptAside rebuilds it on start and on show, not at updates.
 */
#include "game/views/SettingsPanel.h"

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/l10n/LabelIndex.h"
#include "game/l10n/UiTranslator.h"
#include "game/services/BannerAds.h"
#include "game/services/GamesService.h"
#include "game/services/KeptAside.h"
#include "game/state/PlayerStats.h"
#include "game/views/SceneKit.h"

namespace {

void light(engine::SceneObject* button, bool on) {
  if (!button) return;
  if (auto* img = button->GetComponent<engine::Image>()) img->color = on ? kit::kAccent : kit::kButton;
  for (auto* t : button->GetComponentsInTree<engine::Text>()) t->color = on ? kit::kBackground : kit::kText;
}

void onRelease(engine::SceneObject* object, std::function<void()> f) {
  if (!object) return;
  if (auto* b = object->GetComponent<engine::Button>()) b->OnRelease(std::move(f));
}

}  // namespace

void SettingsPanel::OnCreate() {
  onRelease(english.Get(), [this] { ChooseLanguage("en"); });
  onRelease(portuguese.Get(), [this] { ChooseLanguage("pt_br"); });
  onRelease(bannerOn.Get(), [this] { ChooseBanner(true); });
  onRelease(bannerOff.Get(), [this] { ChooseBanner(false); });
}

void SettingsPanel::RemapRefs(const engine::CloneMap& map) {
  for (engine::ObjectRef* r :
       {&english, &portuguese, &bannerOn, &bannerOff, &signInHint, &signInFailed, &keptAsideNone, &keptAsideList})
    r->Remap(map);
  signedInAs.Remap(map);
  keptAside.Remap(map);
}

void SettingsPanel::ChooseLanguage(const std::string& code) {
  PlayerStats* stats = PlayerStats::stats.Get();
  // Choosing the language already in use ends here, so it does not set off the full switch and
  // stop the running action.
  if (!stats || stats->language == code) return;
  stats->SetLanguage(code);
  Light();
}

void SettingsPanel::ChooseBanner(bool shown) {
  BannerAds::SetShownSetting(shown);
  Light();
}

void SettingsPanel::RefreshKeptAside() {
  const std::filesystem::path store = GetWorld().Store().Location();
  const auto files = KeptAsideFiles(store);
  if (engine::SceneObject* none = keptAsideNone.Get()) none->SetShown(files.empty());
  if (engine::SceneObject* shown = keptAsideList.Get()) shown->SetShown(!files.empty());
  engine::TextBase* list = keptAside.Get();
  if (!list) return;
  std::string text;
  if (!files.empty()) text = store.parent_path().string() + "/\n";
  // Newest last (the names carry the moment); a long history shows its latest files.
  const size_t shown = 4;
  // With 7 files, from is 3: the text says 3 more and lists the last four. With 4 or fewer it
  // stays 0 and that line is left out; the test also keeps the unsigned subtraction from wrapping.
  const size_t from = files.size() > shown ? files.size() - shown : 0;
  if (from > 0) text += "... (" + std::to_string(from) + " more)\n";
  for (size_t i = from; i < files.size(); ++i) {
    const auto& f = files[i];
    const bool record = f.parent_path().filename() == "unreadable";
    text += "  " + (record ? "unreadable/" : std::string()) + f.filename().string() + "\n";
  }
  // Drops the last line break; the test is needed because pop_back on an empty string is
  // undefined.
  if (!text.empty()) text.pop_back();
  list->text = text;
}

void SettingsPanel::OnUpdate() {
  // The lights read the banner setting from the store's tables: only while on screen.
  if (Object().ShownInHierarchy()) Light();
}

void SettingsPanel::Light() {
  const PlayerStats* stats = PlayerStats::stats.Get();
  const std::string language = stats ? stats->language : "en";
  const int banner = BannerAds::ShownSetting() ? 1 : 0;
  if (language != lastLanguage_) {
    // Any code other than pt_br lights the English button, including the fallback used when there
    // are no stats.
    light(english.Get(), language != "pt_br");
    light(portuguese.Get(), language == "pt_br");
  }
  if (banner != lastBanner_) {
    light(bannerOn.Get(), banner == 1);
    light(bannerOff.Get(), banner == 0);
  }
  const GamesService& games = GamesService::Platform();
  const std::string player = games.IsAuthenticated() ? games.PlayerName() : "";
  const engine::SceneObject* failed = signInFailed.Get();
  // Set on every call, outside the comparisons, because the failure note can appear or go while
  // player and language stay the same.
  if (engine::SceneObject* hint = signInHint.Get()) hint->SetShown(player.empty() && !(failed && failed->Shown()));
  // The language counts too, since the words before the player's name are translated.
  if (player != lastPlayer_ || language != lastLanguage_) {
    if (engine::TextBase* t = signedInAs.Get()) {
      t->Object().SetShown(!player.empty());
      UiTranslator* labels = UiTranslator::translator.Get();
      t->text = player.empty() || !labels ? "" : labels->GetMessage(LabelIndex::SignedInAs) + " " + player;
    }
  }
  // Stored last because lastLanguage_ is compared twice above: updated right after the buttons, it
  // would leave the signed-in line in the previous language.
  lastLanguage_ = language;
  lastBanner_ = banner;
  lastPlayer_ = player;
}
