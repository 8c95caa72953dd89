#pragma once
// The action bar's caption ("CurrentActionText") and the name under it ("CurrentAction"):
// the one place that writes them. The session tells it when its crafting action starts,
// stops on its own or is stopped; the ore list tells it which ore is picked for mining.
// From that it says what is being done, in the language in use at each frame, so no
// re-labelling and no other code can contradict the running action. A crafting action that
// lacks the materials of its next unit says so at once (in the caption and the feed); one
// that stopped for want of them says so until another starts.

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Text.h"

class ActionCaption : public engine::Cloneable<ActionCaption> {
 public:
  enum class Kind { Smithing, Forging, Refining };

  /// The live caption (the first one created wins).
  static engine::Ref<ActionCaption> instance;

  engine::Ref<engine::Text> caption;  ///< "CurrentActionText"
  engine::Ref<engine::Text> name;     ///< "CurrentAction"
  engine::Color captionColor{1, 1, 1, 1};
  engine::Color warningColor{1, 0.45f, 0.35f, 1};

  /// A crafting action started: a bar or piece code, or (refining) the piece's code and the
  /// grade it is refined to.
  static void Started(Kind kind, const std::string& code, int32_t grade);
  /// The running action stopped on its own: its materials ran out.
  static void Stopped();
  /// The action was stopped (cleared, a reset, a language switch, a deleted game): nothing
  /// is being done, and no ore is shown as mined either.
  static void Cleared();
  /// An ore was picked in the list of discovered ores: "Mining:" and its name, while no
  /// crafting action runs.
  static void ChooseOre(const std::string& oreCode);
  /// A deposit of oreCode ran dry: that ore is no longer shown as being mined.
  static void DepositDry(const std::string& oreCode);

  void OnCreate() override;
  void OnUpdate() override { Render(); }
  double NextUpdateDue() const override { return kNotDue; }  // follows the session's action
  void OnDestroy() override;
  void RemapRefs(const engine::CloneMap& map) override;

 private:
  struct Action {
    bool set = false;
    Kind kind = Kind::Smithing;
    std::string code;
    int32_t grade = 0;
  };
  void Render();
  Action running_;
  Action stopped_;   // stopped for want of materials
  std::string ore_;  // the ore picked for mining, "" for none
};
