#pragma once
// The player record: skill levels and experience, gold, the seven attributes, free points,
// resets, lifetime totals, time counters, language, the equipped item and the crafting
// action in progress. One per game scene; everything reaches it through PlayerStats::stats.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/time/Clocks.h"
#include "game/rules/Arithmetic.h"
#include "game/state/NewInventario.h"

class PlayerStats : public engine::Cloneable<PlayerStats> {
 public:
  /// The record in use: the first one activated while none is live.
  static engine::Ref<PlayerStats> stats;
  /// The inventory, made new and empty whenever a record becomes stats.
  static std::unique_ptr<NewInventario> newInventario;

 private:
  // Writes "Chamando construtor" whenever a record is made (copies of templates too).
  struct CreationNote {
    CreationNote();
    CreationNote(const CreationNote&);
    CreationNote& operator=(const CreationNote&) = default;
  } creationNote_;

 public:
  // Fields in declaration order, which is also the order of the stored record.
  std::string pickaxeEquipada;
  int32_t forcaExtra = 0;
  int32_t destrezaExtra = 0;
  float baseSpeedOfAction = 5.0f;
  bool autoSell = false;
  float expToLvl = 0;
  uint64_t gold = 0;
  uint64_t totalGold = 0;
  uint64_t totalMineriosMinerados = 0;
  uint64_t totalBarrasForjadas = 0;
  uint64_t totalEquipamentosForjados = 0;
  uint64_t totalEquipamentosRefinados = 0;
  int32_t miningLvl = 2;
  uint64_t totalMiningLvl = 0;
  int64_t miningExp = 0;
  int64_t totalMiningExp = 0;
  int32_t smithingLvl = 2;
  uint64_t totalSmithingLvl = 0;
  int64_t smithingExp = 0;
  float totalSmithingExp = 0;
  bool upouDeLvl = false;  // not stored: attributes changed, the deposits recompute
  int32_t resets = 0;
  int32_t pontosGastar = 0;
  int32_t quantidadeIlhasMax = 2;
  int32_t quantidadeDeActionSlots = 1;
  // Slot n costs 10^(n+1) gold, so no game gets past about twenty; more only comes from a
  // tampered save, and each slot is a box built at the start.
  static constexpr int32_t kMaxActionSlots = 1000;
  int32_t forca = 10;
  int32_t destreza = 5;
  int32_t ganancia = 10;
  int32_t sorte = 1;
  int32_t descoberta = 1;
  int32_t offlineTime = 1;
  int32_t offlineEfficiency = 1;
  int32_t oresDescobertos = 0;
  float porcentagemDeDescoberta = 0;
  int32_t tempoTotalSessao = 0;
  int32_t tempoOnline = 0;
  engine::UtcTime whenGotOffline{};  // not stored; whenGotOfflineString is
  std::string whenGotOfflineString;
  int32_t tempoTotalOffline = 0;
  std::string oQueEstavaMinerando;
  bool corvane = false;  // not stored: signed in to the games service
  std::string language = "en";
  bool inventarioLimpo = false;
  std::string lastUpdate;
  std::string thisUpdtate = "20";  // not stored: save-format marker of this build

  /// The 41 stored members, in declaration order.
  template <class V>
  void Fields(V& v) {
    v("pickaxeEquipada", pickaxeEquipada);
    v("forcaExtra", forcaExtra);
    v("destrezaExtra", destrezaExtra);
    v("baseSpeedOfAction", baseSpeedOfAction);
    v("autoSell", autoSell);
    v("expToLvl", expToLvl);
    v("gold", gold);
    v("totalGold", totalGold);
    v("totalMineriosMinerados", totalMineriosMinerados);
    v("totalBarrasForjadas", totalBarrasForjadas);
    v("totalEquipamentosForjados", totalEquipamentosForjados);
    v("totalEquipamentosRefinados", totalEquipamentosRefinados);
    v("miningLvl", miningLvl);
    v("totalMiningLvl", totalMiningLvl);
    v("miningExp", miningExp);
    v("totalMiningExp", totalMiningExp);
    v("smithingLvl", smithingLvl);
    v("totalSmithingLvl", totalSmithingLvl);
    v("smithingExp", smithingExp);
    v("totalSmithingExp", totalSmithingExp);
    v("resets", resets);
    v("pontosGastar", pontosGastar);
    v("quantidadeIlhasMax", quantidadeIlhasMax);
    v("quantidadeDeActionSlots", quantidadeDeActionSlots);
    v("forca", forca);
    v("destreza", destreza);
    v("ganancia", ganancia);
    v("sorte", sorte);
    v("descoberta", descoberta);
    v("offlineTime", offlineTime);
    v("offlineEfficiency", offlineEfficiency);
    v("oresDescobertos", oresDescobertos);
    v("porcentagemDeDescoberta", porcentagemDeDescoberta);
    v("tempoTotalSessao", tempoTotalSessao);
    v("tempoOnline", tempoOnline);
    v("whenGotOfflineString", whenGotOfflineString);
    v("tempoTotalOffline", tempoTotalOffline);
    v("oQueEstavaMinerando", oQueEstavaMinerando);
    v("language", language);
    v("inventarioLimpo", inventarioLimpo);
    v("lastUpdate", lastUpdate);
  }

  // Lifecycle.
  /// Becomes stats (with a new inventory) and takes the start values, unless a record
  /// is in use already.
  void OnCreate() override;
  void SetStats();
  void ResetPlayer();
  void SetStatsDefault();
  void DeleteStats();
  /// Every stored field at the value a newly made record has (a deleted game), the
  /// moment left at now; the language in use and the sign-in are kept.
  void StartValues();
  /// Empties the whole preference store, then DeleteStats.
  void DeleteAll();
  /// Restores the stored record (with the save storage).
  void Load();

  // Attributes: a key names the first of "forca", "destreza", "ganancia", "sorte",
  // "descoberta", "offlineTime", "offlineEfficiency" it contains.
  /// Effective value: base + round-half-even(resets / 100 * base), plus the equipped
  /// bonus for forca and destreza; 0 for an unknown key.
  int32_t GetStatus(std::string_view status) const;
  int32_t GetStatusBase(std::string_view status) const;
  void AddAtributo(std::string_view status);
  /// Buys one point of the attribute: a free point first, else its gold price, while under
  /// the cap. The reply says what happened; x10 has no effect.
  std::string AddStatus(std::string_view status, bool x10);
  /// What one purchase did, for a caller that goes on buying.
  enum class Compra { Bought, ShortOfGold, AtCap };
  struct CompraResult {
    Compra outcome = Compra::Bought;
    std::string reply;  ///< the text AddStatus returns
  };
  /// AddStatus, telling the outcome apart from the reply's words.
  CompraResult Comprar(std::string_view status);
  /// Sum of the seven base values.
  int32_t GetPontos() const;
  int32_t GetPontosGastar() const { return pontosGastar; }
  int32_t GetResets() const { return resets; }
  void AddReset(int32_t x) { resets = arith::Add32(resets, x); }
  float GetResetsInfluencia() const { return static_cast<float>(resets) / 100.0f; }

  // Gold.
  void SetGold(uint64_t x);
  /// The caller has checked that gold >= x.
  void RemoveGold(uint64_t x) { gold -= x; }
  uint64_t GetGold() const { return gold; }
  uint64_t GetTotalGold() const { return totalGold; }

  // Experience and levels ("mining", "smithing"; any other skill changes nothing).
  /// Adds x to the skill and gains at most one level; always true.
  bool IncreseExp(int64_t x, std::string_view skill);
  void LevelUp(std::string_view skill);
  int32_t GetMininLvl() const { return miningLvl; }
  void SetMiningLvl(int32_t x) { miningLvl = x; }
  int32_t GetSmithingLvl() const { return smithingLvl; }
  void SetSmithingLvl(int32_t x) { smithingLvl = x; }
  float GetMiningExp() const { return static_cast<float>(miningExp); }
  float GetSmithingExp() const { return static_cast<float>(smithingExp); }
  uint64_t GetTotalMiningLvl() const { return totalMiningLvl; }
  uint64_t GetTotalSmithingLvl() const { return totalSmithingLvl; }

  // Lifetime totals: the setters add.
  void SetTotalMineriosMinerados(int64_t x) { totalMineriosMinerados += static_cast<uint64_t>(x); }
  void SetTotalBarrasForjadas(int32_t x) { totalBarrasForjadas += static_cast<uint64_t>(static_cast<int64_t>(x)); }
  void SetTotalEquipForjados(int32_t x) { totalEquipamentosForjados += static_cast<uint64_t>(static_cast<int64_t>(x)); }
  void SetTotalEquipRefinados(int32_t x) {
    totalEquipamentosRefinados += static_cast<uint64_t>(static_cast<int64_t>(x));
  }
  uint64_t GetTotalMineriosMinerados() const { return totalMineriosMinerados; }
  uint64_t GetTotalBarrasForjadas() const { return totalBarrasForjadas; }
  uint64_t GetTotalEquipForjados() const { return totalEquipamentosForjados; }
  uint64_t GetTotalEquipRefinados() const { return totalEquipamentosRefinados; }

  // Time.
  void SetTempoSessao(int32_t tempo) { tempoTotalSessao = tempo; }
  int32_t GetTempoSessao() const { return tempoTotalSessao; }
  // A tampered save may hold the bound already: the seconds played stay there, not negative.
  void AddTempoOnline(int32_t tempo) { tempoOnline = arith::AddSaturated32(tempoOnline, tempo); }
  int32_t GetTempoOnline() const { return tempoOnline; }
  void SetWhenGotOffline(engine::UtcTime when);
  engine::UtcTime GetWhengotOffline() const { return whenGotOffline; }
  /// Seconds since whenGotOffline, also kept in tempoTotalOffline; 0 when that moment lies
  /// in the future (clockWentBack is then set).
  int32_t TempoTotalOffline();
  /// The stored moment of leaving was found in the future (not stored; said once).
  bool clockWentBack = false;
  /// The record holds a moment the game was really left (read from the store, or set since
  /// by SetWhenGotOffline); a fresh record's moment is only when it was made (not stored).
  bool leftMomentKnown = false;

  // Other fields.
  const std::string& GetPickEquipada() const { return pickaxeEquipada; }
  /// Equips the tool named s: its bonuses come from the inventory entry of that name; ""
  /// clears them; a name the inventory does not hold changes only the name.
  void SetPickEquipada(const std::string& s);
  void SetForcaExtra(int32_t x) { forcaExtra = x; }
  void SetDestrezaExtra(int32_t x) { destrezaExtra = x; }
  int32_t getActionPanels() const { return quantidadeDeActionSlots; }
  void addActionPanels() { quantidadeDeActionSlots = arith::Add32(quantidadeDeActionSlots, 1); }
  void SetAction(std::string str) { oQueEstavaMinerando = std::move(str); }
  const std::string& GetAction() const { return oQueEstavaMinerando; }
  void SetCorvane(bool b) { corvane = b; }
  bool GetCorvane() const { return corvane; }
  int32_t GetOresDescobertos() const { return oresDescobertos; }
  void SetOresDescobertos(int32_t x) { oresDescobertos = x; }
  void SetAutoSell(bool value) { autoSell = value; }
  bool GetAutoSell() const { return autoSell; }
  bool UpouLvl() const { return upouDeLvl; }
  void SetUpouLvl() { upouDeLvl = false; }
  const std::string& GetLanguage() const { return language; }
  /// The language switch (see game/l10n/LanguageSwitch.h): the record's part (the language,
  /// the held items' names, the stored action cleared), then followSwitch.
  void SetLanguage(const std::string& s);
  /// The running game's part of a switch, set by the session when its Player is made: the
  /// running action stops, the screens are re-labelled and what keeps names follows.
  static inline void (*followSwitch)(PlayerStats& stats, const std::string& code) = nullptr;
  const std::string& GetThisUpdate() const { return thisUpdtate; }
  int32_t GetIlhasMax() const { return quantidadeIlhasMax; }
  float BaseActionTime() const { return baseSpeedOfAction; }

 private:
  int32_t* Atributo(std::string_view status);
  const int32_t* Atributo(std::string_view status) const { return const_cast<PlayerStats*>(this)->Atributo(status); }
  void ResetAtributos();
};
