#pragma once
// The slot manager of the mining screen: builds the list of slot boxes (a deposit or a
// research box in each owned slot, then the box that sells the next slot), owns the
// deposit records for the game session, keeps them in step with the workers, settles
// their time away at the start and stores them at every save moment.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "game/mining/ActionStats.h"
#include "game/mining/CalculateOffline.h"

class ManageActions;
class Player;

class ManageActionBoxes : public engine::Cloneable<ManageActionBoxes> {
 public:
  engine::ObjectRef actionPanel;  ///< the list that holds the slot boxes
  std::shared_ptr<const engine::SceneObject> actionBoxPrefab;
  std::shared_ptr<const engine::SceneObject> buyActionBoxPrefab;
  std::shared_ptr<const engine::SceneObject> pesqActionBoxPrefab;
  /// The deposit panel with its worker; its fifth child is the title.
  std::shared_ptr<const engine::SceneObject> miningContentPanelPrefab;
  engine::ObjectRef offlinePanel;
  engine::Ref<engine::TextBase> offlineOreTxt;
  engine::Ref<engine::TextBase> offlineGoldTxt;
  engine::Ref<engine::TextBase> offlineXpTxt;
  engine::Ref<engine::TextBase> offlineTimeTxt;
  int32_t actionBoxes = 1;
  std::vector<std::string> instantiatedActions;
  ActionStats actionStats;

  /// Restores the records, settles their time away and builds the list. Run by the start
  /// once the player's progress is restored (the message "StartRuning").
  void StartRuning();
  void InstantiateActionBoxes(int32_t x);
  bool InstantiateDeposit(engine::SceneObject& box);
  void InstantiateMCP(engine::SceneObject& box, size_t index);
  void InstantiatePesq(engine::SceneObject& box);
  void PesqBeheviourActionBoxes(engine::SceneObject& box, engine::SceneObject& pesq);
  void AddActionBoxes(engine::SceneObject& box, engine::SceneObject& buyBox);
  void RemoveOreRemainingFromActionStats(int64_t qtd, const std::string& uc);
  void SetOfflineInfOnDeposit(int64_t ops, int64_t gps, int64_t eps, bool autosell, const std::string& uc);
  /// Flips every deposit's mining switch.
  void SetAllMining();
  /// Empties the records and builds the slots anew (with the reset; the message
  /// "ResetActionBoxes").
  void ResetActionBoxes();
  void CalculateOffline();
  /// Forgets the record uc (a deposit the player paid to close).
  void DropRecord(const std::string& uc);
  /// The workers of the deposits placed, in the order they were placed (kept as they are
  /// made and gone, so nothing walks the list to find them).
  std::vector<const ManageActions*> Workers() const;
  /// Moves whenever a worker is placed or goes, or changes its switch, auto-sell or rates:
  /// who sums over the workers looks again only when it moved.
  uint64_t WorkersVersion() const { return workersVersion_; }
  /// Called by a worker whose state changed.
  void WorkerChanged() { ++workersVersion_; }

  /// The last settlement (what the summary panel shows).
  const OfflineSettlement& LastSettlement() const { return settlement_; }
  /// The records have been restored this session, so they may be stored.
  bool Running() const { return running_; }

  void OnCreate() override;
  void OnUpdate() override;
  double NextUpdateDue() const override { return kNotDue; }  // answers what other frames did
  void OnHide() override;
  void OnPause() override;
  void OnDestroy() override;
  void RemapRefs(const engine::CloneMap& map) override;

 private:
  // What a run of placements knows: the codes placed, and the first record that may still
  // be placed (those before it are placed or of an ore this build does not know). Made for
  // lists of the sizes it holds; made again when they are not.
  struct Placing {
    std::unordered_set<std::string> placed;
    size_t next = 0;
    size_t records = SIZE_MAX;
    size_t codes = SIZE_MAX;
  };
  void InstantiateActionBoxes(int32_t x, Placing& placing);
  bool InstantiateDeposit(engine::SceneObject& box, Placing& placing);
  bool MayStore() const;
  /// The indices of the records of code uc, in list order (a deposit's second reaches its
  /// record without a search); empty when there is none.
  const std::vector<size_t>& FindRecords(const std::string& uc);
  void ForgetADeletedGame();
  void Store();
  void ClearBoxes();
  void Forget();
  void BuildBoxes();

  bool running_ = false;
  engine::Ref<Player> session_;
  OfflineSettlement settlement_;
  // uniqueCode -> indices of its records, for a list of indexedSize_ records; checked at
  // each use and made again when the list has changed under it.
  std::unordered_map<std::string, std::vector<size_t>> recordsAt_;
  size_t indexedSize_ = 0;
  // Held by reference: a worker destroyed (at the end of its frame) drops out by itself.
  std::vector<engine::Ref<ManageActions>> workers_;
  uint64_t workersVersion_ = 0;
  uint64_t prunedAt_ = 0;
};
