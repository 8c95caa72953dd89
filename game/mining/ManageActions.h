#pragma once
// The worker of one deposit panel: while its mining switch is on it mines once a second,
// putting ore into the inventory or, with auto-sell, its gold into the purse, adds mining
// experience and keeps the deposit's record in step. It publishes its rates for the
// offline settlement and hands its slot back to a research box when the ore runs out or
// the player pays to close the deposit.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/time/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rules/Producao.h"

class ManageActionBoxes;

/// The close panel's parts the worker fills, held on the panel (and on every copy of it).
class DepositClosePanel : public engine::Cloneable<DepositClosePanel> {
 public:
  engine::Ref<engine::TextBase> title;
  engine::Ref<engine::TextBase> cost;
  engine::Ref<engine::Button> confirm;

  bool NeedsFrames() const override { return false; }
  void RemapRefs(const engine::CloneMap& map) override {
    title.Remap(map);
    cost.Remap(map);
    confirm.Remap(map);
  }
};

class ManageActions : public engine::Cloneable<ManageActions> {
 public:
  engine::ObjectRef mainParent;
  engine::Ref<ManageActionBoxes> mainParentScript;
  engine::ObjectRef parent;
  /// Template of the close panel: title, cost and confirm button are its first, third
  /// and fifth children, held by its DepositClosePanel.
  std::shared_ptr<const engine::SceneObject> ClosePanel;
  engine::Ref<engine::TextBase> miningBtnColor;
  engine::Ref<engine::TextBase> opsText;
  engine::Ref<engine::TextBase> gpsText;
  engine::Ref<engine::TextBase> gpsTextFaded;
  engine::Ref<engine::TextBase> epsText;
  engine::Ref<engine::TextBase> qtdRemainingTxt;
  engine::Ref<engine::TextBase> dificuldadeText;
  engine::Ref<engine::TextBase> xpMultiplierText;
  engine::Ref<engine::TextBase> title;  ///< the deposit's name, renamed at a language switch
  engine::Ref<engine::Image> oreColor;
  // The panel's own controls and lights.
  engine::Ref<engine::Button> miningSwitch;
  engine::Ref<engine::Toggle> autoSellSwitch;
  engine::Ref<engine::Button> closeButton;
  engine::Ref<engine::Image> miningLight;
  engine::ObjectRef autoSellCheck;
  std::string uniqueCode;
  std::string oreKey;
  bool doingAction = false;
  std::string currentAction;
  bool autoSell = true;
  float nextAction = 0;
  int64_t gps = 0;
  int64_t eps = 0;
  int64_t ops = 0;
  int64_t oreRemaining = 0;
  float dificuldade = 1;
  float modificadorXP = 1;

  /// (ore, gold, experience) per second at the player's current attributes.
  Producao<int64_t> OresExpGoldPorSegundo();
  void ReescreverInf();
  void RecalcularEReescrever();
  void SendInfOff();
  void SetDoingAction();
  void SetAutoSell();
  void FecharMina();
  void CalcularFechamento(int64_t custo, engine::SceneObject& panel);
  engine::Routine WaitAndChangeText(float waitTime, engine::ObjectRef panel, std::string nome);

  void SetUniqueCode(std::string uc) { uniqueCode = std::move(uc); }
  void SetOreKey(std::string k) { oreKey = std::move(k); }
  void SetOreRemaining(int64_t q) { oreRemaining = q; }
  void SetDificuldade(float d) { dificuldade = d; }
  void SetModificadorXP(float m) { modificadorXP = m; }
  void SetParent(engine::SceneObject& mainP, engine::SceneObject& p) {
    mainParent = mainP;
    parent = p;
  }

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override { Changed(); }
  double NextUpdateDue() const override { return doingAction ? nextAction : kNotDue; }
  bool SleepsUntilDue() const override { return true; }  // its switch wakes it (SetDoingAction)
  void RemapRefs(const engine::CloneMap& map) override;

 private:
  /// Tells the slot manager that what its sums read of this worker changed.
  void Changed();
  void ShowState();
  void GiveSlotBack();
};
