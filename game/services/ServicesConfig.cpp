/*
 * Reads the service identifiers from the data file on the first Get and keeps them until Set
 * replaces them. Parse walks the document with two helpers that throw at the first missing or
 * mistyped member; Get turns the exception into a logged error. A file therefore yields either all
 * the identifiers or none.
 */
#include "game/services/ServicesConfig.h"

#include <optional>
#include <stdexcept>

#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"
#include "engine/storage/Json.h"

namespace {

constexpr const char* kFile = "data/services.json";

// An optional tells "not read yet" from "read but empty", so a broken file is read and logged
// once, not at each Get.
std::optional<ServicesConfig>& current() {
  static std::optional<ServicesConfig> config;
  return config;
}

// where is the parent's path and serves only the message: an empty bannerUnit gives
// "advertising.bannerUnit must be a non-empty text".
std::string text(const engine::json::Value& object, const char* member, const std::string& where) {
  const auto it = object.find(member);
  if (it == object.end() || !it->is_string() || it->get<std::string>().empty())
    throw std::runtime_error(where + "." + member + " must be a non-empty text");
  return it->get<std::string>();
}

// The result refers into parent, which must outlive it; Parse keeps the whole document in a local
// until it returns.
const engine::json::Value& object(const engine::json::Value& parent, const char* member) {
  const auto it = parent.find(member);
  if (it == parent.end() || !it->is_object()) throw std::runtime_error(std::string(member) + " must be an object");
  return *it;
}

}  // namespace

std::string ServicesConfig::BoardId(std::string_view key) const {
  // boardIds runs parallel to kBoardKeys: "resets" is found at 3, so boardIds[3] is its
  // identifier.
  for (size_t i = 0; i < kBoardKeys.size(); ++i)
    if (key == kBoardKeys[i]) return boardIds[i];
  return "";
}

ServicesConfig ServicesConfig::Parse(std::string_view text_) {
  engine::json::Dropped repeated;
  const std::optional<engine::json::Value> parsed = engine::json::Parse(text_, &repeated);
  if (!parsed || !parsed->is_object()) throw std::runtime_error("not a JSON object");
  // The last of a member given twice would win unseen, as in every data file.
  if (!repeated.empty()) throw std::runtime_error("holds a " + repeated.front());
  const engine::json::Value& doc = *parsed;
  ServicesConfig c;
  const engine::json::Value& games = object(doc, "gamesService");
  c.gamesApplicationId = text(games, "applicationId", "gamesService");
  const engine::json::Value& boards = object(games, "leaderboards");
  for (size_t i = 0; i < kBoardKeys.size(); ++i)
    c.boardIds[i] = text(boards, kBoardKeys[i], "gamesService.leaderboards");
  const engine::json::Value& ads = object(doc, "advertising");
  c.adsApplicationId = text(ads, "applicationId", "advertising");
  c.bannerUnitId = text(ads, "bannerUnit", "advertising");
  return c;
}

const ServicesConfig& ServicesConfig::Get() {
  if (!current()) {
    ServicesConfig config;
    if (auto file = engine::LoadText(kFile)) {
      try {
        // When Parse throws, the assignment never happens and config keeps its empty strings.
        config = Parse(*file);
      } catch (const std::exception& e) {
        engine::log::Error(std::string(kFile) + ": " + e.what() + "; the games and advertising services stay off");
      }
    } else {
      engine::log::Error(std::string("cannot read ") + kFile + "; the games and advertising services stay off");
    }
    current() = std::move(config);
  }
  return *current();
}

void ServicesConfig::Set(ServicesConfig config) { current() = std::move(config); }
