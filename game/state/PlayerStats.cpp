#include "game/state/PlayerStats.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "game/rules/Arithmetic.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/rules/TextTables.h"

engine::Ref<PlayerStats> PlayerStats::stats;
std::unique_ptr<NewInventario> PlayerStats::newInventario = std::make_unique<NewInventario>();

PlayerStats::CreationNote::CreationNote() { engine::log::Debug("Chamando construtor"); }
PlayerStats::CreationNote::CreationNote(const CreationNote&) { engine::log::Debug("Chamando construtor"); }

namespace {

engine::UtcTime utcNow() {
  engine::World* world = engine::World::Current();
  return world ? world->GetClocks().UtcNow() : engine::SystemUtcNow();
}

// Experience counters wrap rather than overflow.
int64_t add64(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}
int64_t sub64(int64_t a, int64_t b) {
  return static_cast<int64_t>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}

const std::string& recordLanguage() {
  static const std::string none;
  const PlayerStats* record = PlayerStats::stats.Get();
  return record ? record->language : none;
}

// The catalogue names items in the record's language; it sits below the record.
[[maybe_unused]] const bool languageRegistered = (texts::SetLanguageSource(recordLanguage), true);

}  // namespace

void PlayerStats::OnCreate() {
  // The first record wins; a later one is left as it is and never used.
  if (PlayerStats* live = stats.Get(); live && live != this) return;
  stats = this;
  newInventario = std::make_unique<NewInventario>();
  SetStats();
}

void PlayerStats::ResetAtributos() {
  descoberta = offlineTime = offlineEfficiency = 1;
  forca = 10;
  destreza = 5;
  ganancia = 10;
  sorte = 1;
}

void PlayerStats::SetStats() {
  miningExp = 0;
  miningLvl = 2;
  if (resets == 0) smithingLvl = 2;
  smithingExp = 0;
  tempoTotalSessao = 0;
  baseSpeedOfAction = 5.0f;
  gold = totalGold = totalMineriosMinerados = totalBarrasForjadas = 0;
  totalEquipamentosForjados = totalEquipamentosRefinados = 0;
  ResetAtributos();
  resets = 0;
  pontosGastar = 0;
  quantidadeIlhasMax = 2;
  SetWhenGotOffline(utcNow());
  leftMomentKnown = false;  // a fresh game was never left
  corvane = false;
  language = "en";
}

void PlayerStats::ResetPlayer() {
  resets = arith::Add32(resets, 1);  // a stored count may be any 32-bit value
  const int32_t r = resets;
  miningExp = 0;
  miningLvl = 2;
  smithingExp = 0;  // the smithing level is kept
  ResetAtributos();
  pontosGastar = 10 * r;  // leftover points are replaced, not added to
  quantidadeIlhasMax = r + 2;
  quantidadeDeActionSlots = std::max(1, std::min(quantidadeDeActionSlots, r / 2));
  gold = std::min(gold, static_cast<uint64_t>(10000) * static_cast<uint64_t>(static_cast<int64_t>(r)));
}

void PlayerStats::SetStatsDefault() {
  miningExp = 0;
  miningLvl = 2;
  if (resets == 0) smithingLvl = 2;
  smithingExp = 0;
  ResetAtributos();
}

void PlayerStats::DeleteStats() {
  miningExp = smithingExp = 0;
  resets = 0;
  pontosGastar = 0;
  quantidadeIlhasMax = 2;
  miningLvl = smithingLvl = 2;
  gold = totalGold = 0;
  ResetAtributos();
}

namespace {

// Visits the stored fields of two records side by side: a fresh record's fields are
// collected, then assigned in the same order.
struct CollectFields {
  std::vector<void*> fields;
  template <class T>
  void operator()(const char*, T& field) {
    fields.push_back(&field);
  }
};
struct AssignFields {
  const std::vector<void*>& from;
  size_t next = 0;
  template <class T>
  void operator()(const char*, T& field) {
    field = *static_cast<const T*>(from[next++]);
  }
};

}  // namespace

void PlayerStats::StartValues() {
  PlayerStats fresh;
  CollectFields collect;
  fresh.Fields(collect);
  const std::string keptLanguage = language;
  AssignFields assign{collect.fields};
  Fields(assign);
  language = keptLanguage;
  upouDeLvl = false;
  SetWhenGotOffline(utcNow());
  leftMomentKnown = false;
}

void PlayerStats::DeleteAll() {
  if (engine::World* world = engine::World::Current()) world->Store().DeleteAll();
  DeleteStats();
}

int32_t* PlayerStats::Atributo(std::string_view status) {
  // Tried in this order; the first key the text contains wins.
  struct Key {
    std::string_view name;
    int32_t PlayerStats::*field;
  };
  static constexpr Key keys[] = {
      {"forca", &PlayerStats::forca},
      {"destreza", &PlayerStats::destreza},
      {"ganancia", &PlayerStats::ganancia},
      {"sorte", &PlayerStats::sorte},
      {"descoberta", &PlayerStats::descoberta},
      {"offlineTime", &PlayerStats::offlineTime},
      {"offlineEfficiency", &PlayerStats::offlineEfficiency},
  };
  for (const Key& k : keys)
    if (status.find(k.name) != std::string_view::npos) return &(this->*k.field);
  return nullptr;
}

int32_t PlayerStats::GetStatus(std::string_view status) const {
  const int32_t* base = Atributo(status);
  if (!base) return 0;
  // One percent of the base per reset, as a whole number; halves go to the even
  // neighbour (the default rounding mode).
  const float bonus = std::nearbyint(static_cast<float>(resets) / 100.0f * static_cast<float>(*base));
  int32_t value = arith::Add32(*base, arith::TruncToInt32(bonus));
  if (base == &forca) value = arith::Add32(value, forcaExtra);
  if (base == &destreza) value = arith::Add32(value, destrezaExtra);
  return value;
}

int32_t PlayerStats::GetStatusBase(std::string_view status) const {
  const int32_t* base = Atributo(status);
  return base ? *base : 0;
}

void PlayerStats::AddAtributo(std::string_view status) {
  if (int32_t* base = Atributo(status)) *base = arith::Add32(*base, 1);
}

int32_t PlayerStats::GetPontos() const {
  // Wraps as the rules' 32-bit sums do (a stored attribute may be anything).
  int32_t sum = 0;
  for (const int32_t v : {forca, destreza, ganancia, sorte, descoberta, offlineTime, offlineEfficiency})
    sum = arith::Add32(sum, v);
  return sum;
}

void PlayerStats::SetGold(uint64_t x) {
  gold += x;
  if (x != 0) totalGold += x;
}

bool PlayerStats::IncreseExp(int64_t x, std::string_view skill) {
  if (skill == "mining") {
    miningExp = add64(miningExp, x);
    totalMiningExp = add64(totalMiningExp, x);
  } else if (skill == "smithing") {
    smithingExp = add64(smithingExp, x);
    totalSmithingExp += static_cast<float>(x);
  }
  LevelUp(skill);
  return true;
}

void PlayerStats::LevelUp(std::string_view skill) {
  int32_t* lvl;
  uint64_t* total;
  int64_t* exp;
  if (skill == "mining") {
    lvl = &miningLvl, total = &totalMiningLvl, exp = &miningExp;
  } else if (skill == "smithing") {
    lvl = &smithingLvl, total = &totalSmithingLvl, exp = &smithingExp;
  } else {
    return;
  }
  // One level per call, however large the surplus: the next gain brings the next level.
  const float need = DefinicoesGerais::ExpToLvl(*lvl);
  if (need <= static_cast<float>(*exp)) {
    *lvl = arith::Add32(*lvl, 1);
    *total += 1;
    *exp = sub64(*exp, arith::TruncToInt64(need));
  }
}

void PlayerStats::SetWhenGotOffline(engine::UtcTime when) {
  whenGotOffline = when;
  whenGotOfflineString = engine::FormatUtc(when);
  leftMomentKnown = true;
}
