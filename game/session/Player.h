#pragma once
// The session of play: the start control, the session clock, the one timed crafting
// action (smithing, forging or refining, one unit per action time), its progress
// display, the auto-sell switch, saving and the application's life.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/time/Clocks.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/rules/DefinicoesItens.h"
#include "game/session/ResumeWork.h"

class Player : public engine::Cloneable<Player> {
 public:
  /// The live session component (the first one created wins).
  static engine::Ref<Player> instance;

  // Controls, set when the scene is built.
  engine::ObjectRef resetBtn;
  engine::Ref<engine::TextBase> pontosAGastarText;
  engine::Ref<engine::TextBase> pontosAGastar;
  engine::Ref<engine::TextBase> progressBarPorcentagem;
  engine::Ref<engine::Image> progressBar;
  engine::Ref<engine::TextBase> loading;
  engine::ObjectRef startPanel;
  /// The action bar, where a finished unit's gains rise.
  engine::ObjectRef actionBar;
  /// Parts of the screen kept inactive until the start has restored the game.
  std::vector<engine::ObjectRef> activateOnStart;

  bool smithing = false;
  bool forging = false;
  bool refining = false;
  std::string currentAction;
  std::string iCode;
  int32_t iMelhoria = -1;
  float baseTimeAction = 0.1f;
  float nextAction = 0;
  float timeFromLastAction = 0;
  float porcentagemAcao = 0;
  int32_t tempoTotalSessao = 0;
  int32_t voltaDaSessao = 0;
  bool lostFocus = false;
  engine::UtcTime focusSince{};
  bool actionPanel = true;
  bool autoSell = true;
  bool gameStarted = false;
  bool startClicked = false;
  int32_t countLoad = 0;
  std::string dot;

  /// What the start did with the action stored as running when the game was left.
  ResumeResult resumed = ResumeResult::Nothing;

  void StartGame();
  void LoadOffline();
  void Smithing();
  void ForgingEquipamento();
  /// Refines equipment itemCode up to grade melhoria (what a refining row carries).
  void RefiningEquipamento(const std::string& itemCode, int32_t melhoria);
  /// Refines what the refining row on obj carries (its itemCode and melhoria); defined
  /// with the rows, in game/crafting/SetRefining.cpp.
  void RefiningEquipamento(engine::SceneObject& obj);
  void ClearCurrentAction();
  /// The stop on the action bar: the action ends as a reset ends it (no flag, no action,
  /// nothing stored as running), and the feed says what stopped.
  void StopAction();
  void ResetAction(float f);
  void ToogleActionPanel(bool value) { actionPanel = value; }
  void AutoSellToogle();
  void EncherBarraPorcentagemAcao();
  void AnimateLoading();
  void ResetPress();
  void DeleteSave();
  void SaveFunc();

  // Developer operations, not bound in the game.
  void SetGold(int32_t x);
  void SetMiningLvl(int32_t x);
  void SetSmithingLvl(int32_t x);

  /// The stored game may be written: play has started from the restored state.
  bool CanSave() const { return gameStarted; }

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  double NextUpdateDue() const override;
  void OnPause() override;
  void OnResume() override;
  void OnFocusLost() override;
  void OnFocusGained() override;
  void OnDestroy() override;
  void RemapRefs(const engine::CloneMap& map) override;

 private:
  void StartByName(const std::string* code, const DefinicoesItens::Mapa& catalogue, void (Player::*start)());
  void StartTimer();
  /// A finished unit's gold (when sold) and experience rise over the action bar.
  void ShowGains(int64_t units, int64_t gold, int64_t exp);
  /// Every session field back at its start value (a deleted game).
  void ResetSession();
  /// The crafting action's time-away result, told in the feed.
  void PostOfflineResult(const std::string& summary);
  /// The attribute panel and its price labels show the record just restored.
  void RefreshStatusPanel();
  float Now() const;
  int32_t RealSeconds() const;

  // Frame-clock time when focus was lost: frames that ran since were played, not away.
  double focusLostFrame_ = 0;
};
