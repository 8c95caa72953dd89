#include "game/mining/ActionStats.h"

#include <set>
#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/scene/World.h"
#include "engine/storage/Json.h"
#include "engine/storage/PrefStore.h"
#include "game/mining/GeneralText.h"
#include "game/rules/Arithmetic.h"
#include "game/rules/DefinicoesItens.h"
#include "game/state/KeepAside.h"
#include "game/state/PlayerStats.h"
#include "game/state/SerializeObjects.h"

void ActionStats::CreateNewAction() { CreateNewAction(engine::World::Current()->GetRandom()); }

void ActionStats::CreateNewAction(engine::Random& random) {
  PlayerStats& stats = *PlayerStats::stats.Get();
  const int32_t s = stats.GetStatus("sorte");
  const int32_t d0 = stats.GetStatus("descoberta");
  const int32_t L = stats.miningLvl;

  // The ores are in ascending level order: stop at the first one out of reach.
  std::vector<const std::string*> candidates;
  for (const auto& [code, ore] : DefinicoesItens::ores()) {
    if (ore.GetLevel() > L) break;
    candidates.push_back(&code);
  }
  if (candidates.empty()) {
    engine::log::Debug("lista de ores possiveis menor que 0, erro");
    return;
  }
  const int32_t i = random.Range(0, static_cast<int32_t>(candidates.size()));
  const std::string& code = *candidates[static_cast<size_t>(i)];
  const AtributosItens& ore = DefinicoesItens::ores().at(code);
  const int32_t lv = ore.GetLevel();

  const int32_t a = random.Range(1, s);
  const int32_t b = random.Range(1, s);
  const int32_t lo = arith::Mul32(arith::Mul32(5, a), d0);
  const int32_t hi = arith::Mul32(arith::Mul32(30, b), d0);
  // With a more than six times b the bounds come reversed: draw between them all the same.
  const int32_t q = lo <= hi ? random.Range(lo, hi) : random.Range(hi, lo);
  const int64_t quantidade =
      arith::TruncToInt64((static_cast<float>(L) / static_cast<float>(lv)) * static_cast<float>(q));

  const int32_t x = s - lv < 1 ? 1 : s - lv;
  const float modificadorXP = random.Range(static_cast<float>(x) / 20.0f, static_cast<float>(x) / 10.0f);
  const float r = random.Range(static_cast<float>(d0) + static_cast<float>(s) / 100.0f,
                               static_cast<float>(d0) + static_cast<float>(s) / 10.0f);
  float dificuldade = (static_cast<float>(lv) / static_cast<float>(L)) * 30.0f / r;
  if (dificuldade < 0.1f) dificuldade = 0.1f;

  const std::string uniqueCode =
      std::to_string(i) + std::to_string(quantidade) + GeneralText(modificadorXP) + GeneralText(dificuldade);
  actionsDisponiveis.emplace_back(uniqueCode, code, ore.GetNome(), quantidade, dificuldade, modificadorXP);

  // Finding an ore beyond those discovered discovers it: the ore list grows with research.
  if (i > stats.oresDescobertos) stats.SetOresDescobertos(i);
}

void ActionStats::RemoveFromActionDisponiveis(size_t x) {
  if (x < actionsDisponiveis.size())
    actionsDisponiveis.erase(actionsDisponiveis.begin() + static_cast<std::ptrdiff_t>(x));
}

std::string ActionStats::ToStoredText(const std::vector<IndividualActionStats>& list) {
  return SerializeObjects::TextOf(list);
}

bool ActionStats::KnownOre(const IndividualActionStats& record) {
  return DefinicoesItens::ores().contains(record.oreKey);
}

void ActionStats::Save() {
  engine::log::Debug("Salvando actionStats!");
  const std::string& text = stored_.TextOf(actionsDisponiveis);
  engine::PrefStore& store = engine::World::Current()->Store();
  // The same text as at the last save is written all the same unless the store holds it:
  // a store changed behind the list (a save moment that did not land) gets it again.
  if (stored_.Changed() || store.GetString("actionStats") != text) store.SetString("actionStats", text);
  // How much, not what: a list of many deposits at every save would crowd the log.
  engine::log::Debug("actionStats: " + std::to_string(actionsDisponiveis.size()) + " records, " +
                     std::to_string(text.size()) + " bytes");
}

void ActionStats::Load() {
  engine::log::Debug("Carregando actionStats");
  const std::string text = ReadStoredText("actionStats");
  if (text.empty()) return;
  // Whatever the restore leaves out, the next save would lose: the text goes aside whole.
  engine::json::Dropped dropped;
  std::set<std::string> unknown;
  const bool read =
      SerializeObjects::ReadRecords<IndividualActionStats>(text, dropped, [&](IndividualActionStats&& record) {
        if (!KnownOre(record)) unknown.insert(record.oreKey);
        actionsDisponiveis.push_back(std::move(record));
        return std::string();
      });
  if (!read)
    KeepAside("actionStats", text);
  else if (!dropped.empty())
    KeepAside("actionStats", text, dropped);
  for (const std::string& key : unknown)
    engine::log::Warning("deposits of an ore the catalogue does not know are kept, not used: \"" + key + "\"");
}
