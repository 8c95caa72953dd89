#include "game/services/LocalGamesService.h"

#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>

#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "engine/storage/Json.h"
#include "game/services/ServicesConfig.h"
#include "game/state/KeepAside.h"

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

namespace {

// A stored row as a board; why says what is wrong with a row not read whole (one that cannot
// be read at all gives an unset board). A member given twice reads as its last value.
LocalBoard readRow(const std::string& text, std::string& why) {
  LocalBoard board;
  // A row of the store's file is outside text like any other: read through the bounded reader.
  engine::json::Dropped repeated;
  const engine::json::Value row = engine::json::Parse(text, &repeated).value_or(engine::json::Value());
  const auto best = row.is_object() ? row.find("best") : row.end();
  const auto when = row.is_object() ? row.find("when") : row.end();
  // nlohmann keeps a non-negative integer as unsigned: take it only when it fits.
  const bool fits = best != row.end() &&
                    (best->is_number_integer() && !(best->is_number_unsigned() && best->get<uint64_t>() > INT64_MAX));
  if (!fits || when == row.end() || !when->is_string()) {
    why = "it cannot be read";
    return board;
  }
  if (!repeated.empty()) why = "it holds a " + repeated.front();
  board.set = true;
  board.best = best->get<int64_t>();
  board.when = when->get<std::string>();
  return board;
}

// The key a row kept aside is filed under: the board's identifier comes from a data file,
// so only plain file-name characters of it go into a file name.
std::string keptAsideKey(const std::string& boardId) {
  std::string key = "leaderboard-";
  for (const char c : boardId.substr(0, 80))
    key += (std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_') ? c : '_';
  return key;
}

}  // namespace

LocalBoard LocalGamesService::ReadBoard(const engine::StoreTables& tables, const std::string& boardId) {
  if (boardId.empty()) return {};
  const std::optional<std::string> stored = tables.Get(kTable, boardId);
  if (!stored) return {};
  std::string why;
  const LocalBoard board = readRow(*stored, why);
  if (!why.empty())
    engine::log::Warning("games service: leaderboard row " + boardId + ": " + why + ": " + stored->substr(0, 200));
  return board;
}

bool LocalGamesService::Record(engine::StoreTables& tables, const std::string& boardId, int64_t score,
                               const std::string& when, std::string* problem) {
  const std::optional<std::string> stored = boardId.empty() ? std::nullopt : tables.Get(kTable, boardId);
  std::string why;
  const LocalBoard old = stored ? readRow(*stored, why) : LocalBoard{};
  if (old.set && score <= old.best) return false;
  // A row not read whole is kept aside, as every stored text the game cannot read, before
  // the new best takes its place.
  if (stored && !why.empty()) KeepAside(keptAsideKey(boardId), *stored, "leaderboard " + boardId + ": " + why);
  engine::json::Value row;
  row["best"] = score;
  row["when"] = when;
  const std::string failed = tables.Put(kTable, boardId, row.dump());
  if (!failed.empty()) {
    engine::log::Error("games service: the best score of " + boardId + " was not kept (" + failed + ")");
    if (problem) *problem = failed;
    return false;
  }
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
  // A score that could not be kept was not reported.
  std::string problem;
  Record(world->Tables(), boardId, score, engine::FormatUtc(world->GetClocks().UtcNow()), &problem);
  if (done) done(problem.empty());
}

void LocalGamesService::ShowLeaderboardUI() {
  if (!leaderboardScreen || !leaderboardScreen(PlayerName()))
    engine::log::Warning("games service: this scene has no leaderboard screen");
}
