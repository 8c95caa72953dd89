#include "game/state/KeepAside.h"

#include <fstream>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/World.h"

namespace {
std::string stamp(engine::UtcTime t) {
  std::string s = engine::FormatUtc(t);  // 2026-12-22T21:04:42Z -> 20261222T210442Z
  std::string out;
  for (char c : s)
    if (c != '-' && c != ':') out += c;
  return out;
}
}  // namespace

std::filesystem::path KeepAside(std::string_view key, std::string_view text) {
  engine::World* world = engine::World::Current();
  std::filesystem::path dir;
  if (world && !world->Store().Location().empty())
    dir = world->Store().Location().parent_path() / "unreadable";
  else
    dir = std::filesystem::temp_directory_path() / "forjaria-unreadable";
  const engine::UtcTime now = world ? world->GetClocks().UtcNow() : engine::SystemUtcNow();
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  std::filesystem::path file = dir / (std::string(key) + "-" + stamp(now) + ".json");
  for (int n = 2; std::filesystem::exists(file); ++n)
    file = dir / (std::string(key) + "-" + stamp(now) + "-" + std::to_string(n) + ".json");
  std::ofstream out(file, std::ios::binary);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.close();
  if (!out) {
    engine::log::Error("could not keep the unreadable '" + std::string(key) + "' aside; its text: " + std::string(text));
    return {};
  }
  engine::log::Warning("the stored '" + std::string(key) + "' could not be read; kept aside at " + file.string());
  return file;
}
