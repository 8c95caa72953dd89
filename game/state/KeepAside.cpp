/*
 * Saves a stored text whole before it can be replaced, and logs why. The overload taking a list
 * turns it into a reason and joins the common path, which hands the text to the sink if one is set
 * and otherwise writes a new file. ReadStoredText uses the same path when a key holds an integer.
 */
#include "game/state/KeepAside.h"

#include <fstream>
#include <string>

#include "engine/platform/Log.h"
#include "engine/scene/World.h"

namespace {

KeepAsideSink& sink() {
  static KeepAsideSink s;
  return s;
}

std::string stamp(engine::UtcTime t) {
  // Colons are not allowed in Windows file names, so the separators are dropped.
  std::string s = engine::FormatUtc(t);  // 2026-12-22T21:04:42Z -> 20261222T210442Z
  std::string out;
  for (char c : s)
    if (c != '-' && c != ':') out += c;
  return out;
}

// The first few of what was left out: a tampered text can hold thousands.
std::string summary(const std::vector<std::string>& dropped) {
  constexpr size_t kShown = 5;
  std::string out = "its restore left out ";
  for (size_t i = 0; i < dropped.size() && i < kShown; ++i) out += (i ? "; " : "") + dropped[i];
  // Seven entries give the first five and "and 2 more".
  if (dropped.size() > kShown) out += "; and " + std::to_string(dropped.size() - kShown) + " more";
  return out;
}

}  // namespace

void SetKeepAsideSink(KeepAsideSink s) { sink() = std::move(s); }

std::filesystem::path KeepAside(std::string_view key, std::string_view text, const std::vector<std::string>& dropped) {
  return KeepAside(key, text, summary(dropped));
}

std::filesystem::path KeepAside(std::string_view key, std::string_view text, std::string_view why) {
  // With a sink set nothing touches the disk, and the empty path returned does not mean failure.
  if (sink()) {
    engine::log::Warning("the stored '" + std::string(key) + "' was kept whole (" + std::string(why) + ")");
    sink()(key, text);
    return {};
  }
  engine::World* world = engine::World::Current();
  std::filesystem::path dir;
  if (world && !world->Store().Location().empty())
    dir = world->Store().Location().parent_path() / "unreadable";
  else
    dir = std::filesystem::temp_directory_path() / "forjaria-unreadable";
  const engine::UtcTime now = world ? world->GetClocks().UtcNow() : engine::SystemUtcNow();
  std::error_code ec;
  // An error here is not checked by itself: without the folder the file cannot be opened, and the
  // stream test below reports it.
  std::filesystem::create_directories(dir, ec);
  std::filesystem::path file = dir / (std::string(key) + "-" + stamp(now) + ".json");
  // Two texts kept under one key in the same second get separate files, the second ending in "-2",
  // so neither overwrites the other.
  for (int n = 2; std::filesystem::exists(file); ++n)
    file = dir / (std::string(key) + "-" + stamp(now) + "-" + std::to_string(n) + ".json");
  std::ofstream out(file, std::ios::binary);
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Closing flushes the buffer, so the test after it also catches a write that fails only then,
  // such as on a full disk.
  out.close();
  if (!out) {
    engine::log::Error("could not keep the stored '" + std::string(key) + "' aside (" + std::string(why) +
                       "); its text: " + std::string(text));
    return {};
  }
  engine::log::Warning("the stored '" + std::string(key) + "' was kept whole (" + std::string(why) +
                       "); kept aside at " + file.string());
  return file;
}

std::string ReadStoredText(std::string_view key) {
  engine::PrefStore& store = engine::World::Current()->Store();
  // An integer reads as the default: two different defaults tell it from a stored text.
  std::string text = store.GetString(key, "");
  // A stored empty text reads as "" under both defaults, whereas an integer gives "" and then "-".
  // HasKey rules out an absent key, which would echo the defaults too.
  if (text.empty() && store.HasKey(key) && store.GetString(key, "-") == "-") {
    const std::string number = std::to_string(store.GetInt(key, 0));
    KeepAside(key, number, "it holds the integer " + number + " where a text belongs");
    return "";
  }
  return text;
}
