/*
 * Turns the income history into a row of bar pairs read from left to right, oldest to newest.
 * Build makes a fixed pool of hidden bars once, and Show then picks the newest entries, scales
 * them to fractions and moves the pool's bars rather than creating new ones. Build has to come
 * first, because Show takes the width, the bars and the labels from it.
 */
#include "game/views/IncomePlot.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/views/SceneKit.h"

namespace {

constexpr engine::Color kGold{0.98f, 0.78f, 0.22f, 1};
constexpr engine::Color kXp{0.38f, 0.70f, 0.98f, 1};
constexpr engine::Color kAway{0.50f, 0.44f, 0.70f, 0.85f};
constexpr float kTop = 26;  // the bars' area starts below the title

engine::SceneObject& bar(engine::SceneObject& parent, std::string name, engine::Color color) {
  engine::SceneObject& o = kit::Panel(parent, std::move(name), {0, 0, 0, 0}, color, 1);
  o.GetComponent<engine::Image>()->blocksPointer = false;
  o.SetShown(false);
  return o;
}

}  // namespace

void IncomePlot::Build(float w) {
  width_ = w;
  // Makes the next Show place everything, even if its columns equal those kept from before.
  placed_ = false;
  engine::SceneObject& self = Object();
  engine::SceneObject& area = kit::Panel(self, "IncomePlotBars", {0, kTop, w, kBarsHeight}, kit::kPanelDark, 6);
  area.GetComponent<engine::Image>()->blocksPointer = false;
  auto& scale =
      kit::Label(self, "IncomePlotScale", {w - 220, 0, 220, 24}, "", 15, kit::kTextDim, engine::HAlign::Right);
  scale.wrap = false;
  scale_ = &scale;
  auto& empty = kit::Label(area, "IncomePlotEmpty", {8, 0, w - 16, kBarsHeight}, "", 16, kit::kTextDim);
  empty_ = &empty;
  bars_.clear();
  for (size_t i = 0; i < kColumns; ++i) {
    const std::string n = std::to_string(i);
    Bars b;
    // The away bar is made before the other two so that they are drawn over it.
    b.back = bar(area, "IncomeAway" + n, kAway);
    b.gold = bar(area, "IncomeGold" + n, kGold);
    b.xp = bar(area, "IncomeXp" + n, kXp);
    bars_.push_back(b);
  }
}

void IncomePlot::Show(const IncomeHistory& history) {
  // The last hour of play: back from the newest entry until 60 minutes are in.
  const auto& entries = history.Entries();
  // Times away take a column but do not count as minutes: 60 minutes with 5 times away among them
  // give 65 columns, while 20 times away stop the walk at 72 columns with 52 minutes.
  size_t first = entries.size(), minutes = 0;
  while (first > 0 && minutes < kMinutes && entries.size() - first < kColumns) {
    --first;
    if (!entries[first].away) ++minutes;
  }
  // Starting the peaks at 1 keeps the divisions below defined when nothing was earned.
  uint64_t maxGold = 1, maxXp = 1, maxAwayGold = 1, maxAwayXp = 1;
  for (size_t i = first; i < entries.size(); ++i) {
    const auto& e = entries[i];
    uint64_t& g = e.away ? maxAwayGold : maxGold;
    uint64_t& x = e.away ? maxAwayXp : maxXp;
    g = std::max(g, e.gold);
    x = std::max(x, e.xp);
  }
  std::vector<Column> columns;
  columns.reserve(entries.size() - first);
  for (size_t i = first; i < entries.size(); ++i) {
    const auto& e = entries[i];
    // A time away is measured against the other times away: hours of it would flatten
    // every minute of play beside it.
    const float g =
        static_cast<float>(static_cast<double>(e.gold) / static_cast<double>(e.away ? maxAwayGold : maxGold));
    const float x = static_cast<float>(static_cast<double>(e.xp) / static_cast<double>(e.away ? maxAwayXp : maxXp));
    columns.push_back({g, x, e.away});
  }
  std::string scale = columns.empty() ? std::string()
                                      : DefinicoesGerais::FromatNumberToString(maxGold) + " / " +
                                            DefinicoesGerais::FromatNumberToString(maxXp);
  // The scale text is compared too, because equal fractions can hide different amounts: 50 of 100
  // and 500 of 1000 are both 0.5. Until the first placing after Build nothing is skipped, so an
  // empty history still brings up the empty label.
  if (placed_ && columns == shown_ && scale == scaleText_) return;
  shown_ = std::move(columns);
  scaleText_ = std::move(scale);
  placed_ = true;

  // Columns fill from the right, where now is.
  const float slot = width_ / static_cast<float>(kColumns);
  // A width of 720 gives slots of 10, a pad of 1.2 on each side and two bars of 3.8.
  const float pad = std::max(1.0f, slot * 0.12f);
  const float half = (slot - 2 * pad) / 2;
  // Cannot wrap below zero, since the walk above stops at kColumns. With 60 entries it is 12, so
  // bars 0 to 11 are hidden.
  const size_t offset = kColumns - shown_.size();
  for (size_t i = 0; i < bars_.size(); ++i) {
    engine::SceneObject* back = bars_[i].back.Get();
    engine::SceneObject* gold = bars_[i].gold.Get();
    engine::SceneObject* xp = bars_[i].xp.Get();
    if (!back || !gold || !xp) continue;
    if (i < offset) {
      back->SetShown(false);
      gold->SetShown(false);
      xp->SetShown(false);
      continue;
    }
    const Column& c = shown_[i - offset];
    const float x0 = static_cast<float>(i) * slot + pad;
    auto place = [&](engine::SceneObject& o, float x, float w, float fraction) {
      // Leaves 3 pixels free above and below: a fraction of 0.5 is 37 high and spans 40 to 77 of
      // the 80.
      const float h = std::clamp(fraction, 0.0f, 1.0f) * (kBarsHeight - 6);
      o.GetComponent<engine::UiRect>()->SetBox(x, kBarsHeight - 3 - h, w, h);
      // Less than half a pixel is hidden, so a minute without income shows no bar.
      o.SetShown(h >= 0.5f);
    };
    back->GetComponent<engine::UiRect>()->SetBox(static_cast<float>(i) * slot, 0, slot, kBarsHeight);
    back->SetShown(c.away);
    place(*gold, x0, half, c.gold);
    place(*xp, x0 + half, half, c.xp);
  }
  if (engine::TextBase* t = scale_.Get()) t->text = scaleText_;
  if (engine::Text* t = empty_.Get()) t->Object().SetShown(shown_.empty());
}

void IncomePlot::RemapRefs(const engine::CloneMap& map) {
  for (Bars& b : bars_) {
    b.back.Remap(map);
    b.gold.Remap(map);
    b.xp.Remap(map);
  }
  scale_.Remap(map);
  empty_.Remap(map);
}
