#pragma once
// A world holding what the rules need: the data holders (ore names, message table, label
// table; the shipped files when present, else small stand-ins of the same shape) and a
// player record, which becomes PlayerStats::stats with a new, empty inventory. No gtest
// here, so benchmarks can use it too.

#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/Resources.h"
#include "engine/scene/World.h"
#include "game/l10n/MessagesTranslator.h"
#include "game/l10n/UiTranslator.h"
#include "game/rules/JsonReference.h"
#include "game/state/NewInventario.h"
#include "game/state/PlayerStats.h"

namespace fixture {

// 11 ores with "Copper" first, as the catalogue needs.
inline constexpr const char* kOres = R"({"minerios":[
{"en":"Copper","pt_br":"Cobre","color":[0.85,0.47,0.27]},
{"en":"Iron","pt_br":"Ferro","color":[0.63,0.61,0.6]},
{"en":"Nickel","pt_br":"Niquel","color":[0.76,0.75,0.64]},
{"en":"Coal","pt_br":"Carvao","color":[0.42,0.4,0.38]},
{"en":"Chromium","pt_br":"Cromo","color":[0.78,0.84,0.9]},
{"en":"Silver","pt_br":"Prata","color":[0.91,0.92,0.95]},
{"en":"Cobalt","pt_br":"Cobalto","color":[0.29,0.47,0.87]},
{"en":"Manganese","pt_br":"Manganes","color":[0.8,0.53,0.62]},
{"en":"Adamantium","pt_br":"Adamantium","color":[0.36,0.82,0.62]},
{"en":"Platinum","pt_br":"Platina","color":[0.9,0.87,0.76]},
{"en":"Eternium","pt_br":"Eternium","color":[0.71,0.46,0.96]}]})";

/// A table text of n entries {"en": "<en prefix>i", "pt_br": "<pt prefix>i"}.
inline std::string Table(int n, std::string_view en = "en", std::string_view pt = "pt") {
  std::string out = R"({"data":[)";
  for (int i = 0; i < n; ++i) {
    if (i > 0) out += ',';
    out += R"({"en":")" + std::string(en) + std::to_string(i) + R"(","pt_br":")" + std::string(pt) + std::to_string(i) +
           R"("})";
  }
  return out + "]}";
}

/// The shipped file at path, or fallback when it is not there.
inline std::string ShippedOr(std::string_view path, const std::string& fallback) {
  auto text = engine::LoadText(path);
  return text ? *text : fallback;
}

inline engine::UtcTime Utc(std::string_view text) { return *engine::ParseUtc(text); }

}  // namespace fixture

/// The world, its data object ("GameData") and the player object ("Player").
class GameWorld {
 public:
  static constexpr const char* kStart = "2026-03-01T12:00:00Z";

  GameWorld() {
    world.GetClocks().SetManualRealTime(true);
    world.GetClocks().SetUtc(fixture::Utc(kStart));
    // Built aside so that the holders have their texts when they enter the scene.
    auto data = engine::SceneObject::Create("GameData");
    data->AddComponent<JsonReference>().oresJson = fixture::ShippedOr("data/ores.json", fixture::kOres);
    data->AddComponent<MessagesTranslator>().messegesJsonAsset =
        fixture::ShippedOr("data/messages.json", fixture::Table(33, "message ", "mensagem "));
    data->AddComponent<UiTranslator>().languagesJsonAsset =
        fixture::ShippedOr("data/labels.json", fixture::Table(10, "label ", "rotulo "));
    dataObject = &world.AddObject(data);
    auto player = engine::SceneObject::Create("Player");
    player->AddComponent<PlayerStats>();
    playerObject = &world.AddObject(player);
  }

  PlayerStats& stats() { return *PlayerStats::stats.Get(); }
  NewInventario& inventario() { return *PlayerStats::newInventario; }

  engine::World world;
  engine::SceneObject* dataObject = nullptr;
  engine::SceneObject* playerObject = nullptr;
};
