#pragma once
// Welcome back: the summary panel ("OfflinePanel") after a settlement of time away says the
// time away and the time counted (with the cap and how to raise it), what the crafting
// action made and used, what the deposits brought (summed and per ore), the gold gained,
// the levels reached, and why the work did not go on when its materials ran out. It opens
// after the start's settlement and after regaining focus with time settled; not when
// nothing happened.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/production/OfflineSettlement.h"

class WelcomeBack : public engine::Cloneable<WelcomeBack> {
 public:
  /// Shorter absences open no panel.
  static constexpr int32_t kMinAway = 10;
  /// The live panel (the first one created wins).
  static engine::Ref<WelcomeBack> instance;

  engine::Ref<engine::TextBase> away;     ///< "Away for 2h 3m · 5m counted"
  engine::Ref<engine::TextBase> details;  ///< the lines of what happened
  /// The deposits' last settlement (the mining screen hands it over); none: no deposits.
  std::function<const OfflineSettlement*()> depositSettlement;
  engine::ObjectRef depositRows;  ///< the deposits' four rows, shown when they brought something
  engine::ObjectRef closeButton;  ///< "OfflineClose", placed under what the card says

  /// Remembers the game before a settlement.
  static void Before();
  /// Fills and opens the panel after a settlement of awaySeconds (deposits settle only at
  /// the start: withDeposits). Returns whether it opened.
  static bool After(int32_t awaySeconds, bool withDeposits);

  void OnCreate() override;
  void OnDestroy() override;
  void RemapRefs(const engine::CloneMap& map) override;

 private:
  struct Snapshot {
    std::map<std::string, int64_t> held;
    uint64_t gold = 0;
    int32_t miningLvl = 0, smithingLvl = 0;
  };
  static Snapshot& before();
  bool Fill(int32_t awaySeconds, bool withDeposits);
  /// Sizes the card to its lines (details sit under the deposits' rows when they show).
  void FitCard(engine::TextBase& details, bool deposits);
  static constexpr float kAwayTop = 62, kRowsH = 208;
};
