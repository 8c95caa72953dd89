// Driver commands of the games service: `leaderboards` prints the four boards as JSON,
// [{"key":"totalGold","best":120,"when":"2026-03-01T12:00:00Z"}, ...] ("best" and "when"
// are null for a board that has no score yet).

#include <nlohmann/json.hpp>

#include <ostream>

#include "app/commands/GameCommands.h"
#include "backends/headless/Driver.h"
#include "engine/scene/World.h"
#include "game/services/LocalGamesService.h"
#include "game/services/ServicesConfig.h"

void RegisterServicesCommands() {
  engine::Driver::AddCommand("leaderboards", [](engine::World& world, engine::Args&, std::ostream& out) {
    const ServicesConfig& config = ServicesConfig::Get();
    nlohmann::ordered_json boards = nlohmann::ordered_json::array();
    for (size_t i = 0; i < ServicesConfig::kBoardKeys.size(); ++i) {
      const LocalBoard board = LocalGamesService::ReadBoard(world.Tables(), config.boardIds[i]);
      nlohmann::ordered_json row;
      row["key"] = ServicesConfig::kBoardKeys[i];
      row["best"] = board.set ? nlohmann::ordered_json(board.best) : nlohmann::ordered_json(nullptr);
      row["when"] = board.set ? nlohmann::ordered_json(board.when) : nlohmann::ordered_json(nullptr);
      boards.push_back(std::move(row));
    }
    out << boards.dump() << '\n';
  });
}
