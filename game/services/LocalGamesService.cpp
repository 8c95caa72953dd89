#include "game/services/LocalGamesService.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/Json.h"
#include "game/services/ServicesConfig.h"

namespace {

bool& signInFails() {
  static bool fails = false;
  return fails;
}

std::unique_ptr<GamesService>& platform() {
  static std::unique_ptr<GamesService> service;
  return service;
}

}  // namespace

GamesService::ClientConfiguration GamesService::DefaultConfiguration() {
  return {ServicesConfig::Get().gamesApplicationId};
}

GamesService& GamesService::Platform() {
  if (!platform()) platform() = std::make_unique<LocalGamesService>();
  return *platform();
}

void GamesService::SetPlatform(std::unique_ptr<GamesService> service) { platform() = std::move(service); }

void LocalGamesService::SetSignInFails(bool fails) { signInFails() = fails; }
bool LocalGamesService::SignInFails() { return signInFails(); }

std::string LocalGamesService::SystemUserName() {
  for (const char* var : {"USER", "LOGNAME"})
    if (const char* v = std::getenv(var); v && *v) return v;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_name && *pw->pw_name) return pw->pw_name;
  return "Player";
}

LocalBoard LocalGamesService::ReadBoard(const engine::StoreTables& tables, const std::string& boardId) {
  LocalBoard board;
  if (boardId.empty()) return board;
  const std::optional<std::string> stored = tables.Get(kTable, boardId);
  if (!stored) return board;
  const std::string& text = *stored;
  // A row of the store's file is outside text like any other: read through the bounded reader.
  const engine::json::Value row = engine::json::Parse(text).value_or(engine::json::Value());
  const auto best = row.is_object() ? row.find("best") : row.end();
  const auto when = row.is_object() ? row.find("when") : row.end();
  // nlohmann keeps a non-negative integer as unsigned: take it only when it fits.
  const bool fits = best != row.end() &&
                    (best->is_number_integer() && !(best->is_number_unsigned() && best->get<uint64_t>() > INT64_MAX));
  if (!fits || when == row.end() || !when->is_string()) {
    engine::log::Warning("games service: unreadable leaderboard row " + boardId + ": " + text.substr(0, 200));
    return board;
  }
  board.set = true;
  board.best = best->get<int64_t>();
  board.when = when->get<std::string>();
  return board;
}

bool LocalGamesService::Record(engine::StoreTables& tables, const std::string& boardId, int64_t score,
                               const std::string& when) {
  const LocalBoard old = ReadBoard(tables, boardId);
  if (old.set && score <= old.best) return false;
  engine::json::Value row;
  row["best"] = score;
  row["when"] = when;
  tables.Put(kTable, boardId, row.dump());
  return true;
}

void LocalGamesService::Note(const std::string& line) const {
  if (debugLog_) engine::log::Debug("games service: " + line);
}

void LocalGamesService::Initialize(const ClientConfiguration& config) {
  applicationId_ = config.applicationId;
  Note("initialised for " + applicationId_);
}

void LocalGamesService::Activate() { Note("active social service"); }

void LocalGamesService::Authenticate(Completion done) {
  if (SignInFails()) {
    authenticated_ = false;
    Note("sign-in failed");
  } else {
    authenticated_ = true;
    player_ = SystemUserName();
    Note("signed in as " + player_);
  }
  if (done) done(authenticated_);
}

void LocalGamesService::ReportScore(int64_t score, const std::string& boardId, Completion done) {
  engine::World* world = engine::World::Current();
  if (!world || boardId.empty()) {
    if (done) done(false);
    return;
  }
  Record(world->Tables(), boardId, score, engine::FormatUtc(world->GetClocks().UtcNow()));
  if (done) done(true);
}

void LocalGamesService::ShowLeaderboardUI() {
  if (!leaderboardScreen || !leaderboardScreen(PlayerName()))
    engine::log::Warning("games service: this scene has no leaderboard screen");
}
