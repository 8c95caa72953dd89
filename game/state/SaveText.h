#pragma once
// A whole saved game as one line of text, to copy to another machine or keep by hand:
// "FORJARIA1:" and the base64 of the zlib-compressed JSON object of the stored keys. The
// number lets a later format refuse or convert an older text.

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/Json.h"
#include "engine/storage/PrefStore.h"

namespace SaveText {

/// The format this build writes, and the newest it reads.
inline constexpr int kVersion = 1;
/// Longest text an import reads; a real save is a few hundred kilobytes at most.
inline constexpr size_t kMaxText = 16u << 20;
/// Largest save an import unpacks to.
inline constexpr size_t kMaxUnpacked = 64u << 20;

/// The stored keys of a game, in the order they are written.
const std::vector<std::string>& Keys();

/// The stored game of store as one line (the keys present, in Keys() order).
std::string Export(const engine::PrefStore& store);

/// Why an import was refused, for the screen to say in the player's language.
enum class Refusal { None, NotASave, Newer, Damaged, TooLong, Empty };

/// What an import found: the keys to write, or why the text was refused.
struct Checked {
  bool ok = false;
  Refusal refusal = Refusal::None;
  std::string error;  ///< the reason in a sentence (English, for the log and the driver)
  std::vector<engine::PrefEntry> entries;
};

/// Checks text whole: the marker, the format number, base64, zlib, the JSON object, each key
/// known and of its kind, each stored text readable JSON. Nothing is written.
Checked Check(std::string_view text);

/// The checks of Check on an object of stored keys already read (a backup generation).
Checked CheckObject(const engine::json::Value& object);

/// A file name for an export made at when: "forjaria-save-20261223T172500Z.txt".
std::string ExportFileName(const std::string& isoUtc);

/// Replaces the stored game with entries as one save moment: the game's keys that entries lack
/// go, other keys of the store stay.
void Apply(engine::PrefStore& store, const std::vector<engine::PrefEntry>& entries);

}  // namespace SaveText
