/*
 * Builds the banner and runs its changing texts. Draw gives the tip and the badge a
 * HouseBannerTips each, differing only in their label range. OnUpdate moves to the next tip when
 * its time is up, or rewrites the current one when the language changes; both go through Write.
 */
#include "game/views/HouseBanner.h"

#include "engine/scene/World.h"
#include "game/l10n/LabelIndex.h"
#include "game/l10n/UiTranslator.h"
#include "game/state/PlayerStats.h"
#include "game/views/SceneKit.h"

namespace house_banner {

engine::SceneObject& Draw(engine::SceneObject& host) {
  // The standard banner: the full width of the screen, 50 high, at the top.
  engine::SceneObject& view = kit::Panel(host, "BannerView", {0, 0, 540, 50}, kit::kPanelDark, 0);
  engine::SceneObject& strip = kit::Panel(view, "BannerStrip", {6, 5, 528, 40}, kit::kPanel, 10);
  engine::SceneObject& badge = kit::Panel(strip, "BannerBadge", {6, 7, 64, 26}, kit::kAccent, 8);
  auto& badgeText = kit::Label(badge, "BannerBadgeText", {0, 0, 64, 26}, "", 15, kit::kBackground);
  badgeText.bold = true;
  auto& tip = kit::Label(strip, "BannerTip", {80, 0, 440, 40}, "", 17, kit::kText, engine::HAlign::Left);
  auto& tips = view.AddComponent<HouseBannerTips>();
  tips.tip = &tip;
  tips.firstLabel = LabelIndex::BannerTip1;
  // Both ends of the range count, hence the + 1.
  tips.count = LabelIndex::BannerTipLast - LabelIndex::BannerTip1 + 1;
  auto& badgeTips = badge.AddComponent<HouseBannerTips>();
  badgeTips.tip = &badgeText;
  badgeTips.firstLabel = LabelIndex::BannerBadge;
  // A single label never rotates, so the badge is rewritten only for a new language.
  badgeTips.count = 1;
  return view;
}

}  // namespace house_banner

void HouseBannerTips::OnStart() {
  shownSince_ = GetWorld().GetClocks().FrameTime();
  Write();
}

void HouseBannerTips::OnUpdate() {
  const float now = GetWorld().GetClocks().FrameTime();
  const PlayerStats* stats = PlayerStats::stats.Get();
  // With no record the language counts as unchanged.
  const std::string language = stats ? stats->language : language_;
  if (count > 1 && now - shownSince_ >= kSecondsPerTip) {
    // Wraps to the first tip after the last: with three tips, 0, 1, 2, 0.
    current_ = (current_ + 1) % count;
    shownSince_ = now;
    Write();
  } else if (language != language_) {
    Write();
  }
}

void HouseBannerTips::Write() {
  UiTranslator* labels = UiTranslator::translator.Get();
  engine::TextBase* t = tip.Get();
  // Leaving before language_ is updated means a language change is tried again on the next update.
  if (!labels || !t) return;  // a scene without a label table keeps the last tip
  const PlayerStats* stats = PlayerStats::stats.Get();
  language_ = stats ? stats->language : "en";
  t->text = labels->GetMessage(firstLabel + current_);
}
