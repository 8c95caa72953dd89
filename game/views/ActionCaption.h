#pragma once
// The action bar's caption ("CurrentActionText") and the name under it ("CurrentAction"):
// the one place that writes them. It says what is being done from what is being done (the
// session's running action, else the ore picked for mining, else nothing), in the language
// in use at each frame, so that no re-labelling and no copy elsewhere can contradict the
// running action. A crafting action whose materials for the next unit are missing says so
// at once (in the caption and the feed); one that stopped for want of them says so until
// another starts.

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

class ActionCaption : public engine::Cloneable<ActionCaption> {
 public:
  /// The live caption (the first one created wins).
  static engine::Ref<ActionCaption> instance;

  engine::Ref<engine::Text> caption;  ///< "CurrentActionText"
  engine::Ref<engine::Text> name;     ///< "CurrentAction"
  engine::Color captionColor{1, 1, 1, 1};
  engine::Color warningColor{1, 0.45f, 0.35f, 1};

  /// An ore was picked in the list of discovered ores: "Mining:" and its name, while no
  /// crafting action runs.
  static void ChooseOre(const std::string& oreCode);
  /// A deposit of oreCode ran dry: that ore is no longer shown as being mined.
  static void DepositDry(const std::string& oreCode);
  /// The running action stopped on its own: its materials ran out.
  static void Stopped();
  /// Nothing is being done any more (a language switch, a reset, a deleted game).
  static void Clear();
  /// Writes the two labels now (each frame does it too).
  static void Refresh();

  /// What the missing materials of the running crafting action are ("" when one unit can be
  /// made, or when nothing runs).
  static std::string Shortfall();

  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void RemapRefs(const engine::CloneMap& map) override;

 private:
  void Render();
  std::string ore_;      // the ore picked for mining, "" for none
  std::string stopped_;  // the action that stopped for want of materials, "" for none
  std::string runningKey_;  // the action seen running at the last frame
};
