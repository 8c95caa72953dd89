/*
 * Packs the stored keys of a game into one line of text and reads such a line back. Export gathers
 * the keys into a JSON object, which Deflate, Base64 and the marker with its version then wrap;
 * Check peels these layers off in reverse and hands the object to CheckObject, which judges each
 * key. Neither check writes to a store: the entries come back in a Checked for Apply to write.
 * Keys() is the one list that Export, CheckObject and Apply go by.
 */
#include "game/state/SaveText.h"

#include <zlib.h>

#include <array>
#include <charconv>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/storage/Json.h"

namespace SaveText {
namespace {

using ordered = nlohmann::ordered_json;

constexpr std::string_view kMarker = "FORJARIA";
// A character's position is its 6-bit value. Base64 indexes this string and Unbase64 builds its
// table from it, so a change of order alters both and makes texts exported earlier unreadable.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// JSON nested deeper than this is no save of ours (a real one nests three levels).
constexpr int kMaxDepth = 64;

// Three bytes become four characters; one or two left over are padded with '='. For "Hi" (0x48
// 0x69) v is 0x486900, whose 6-bit groups 18, 6 and 36 give "SGk", and one '=' fills the fourth
// place.
std::string Base64(const std::string& bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    // Each char goes through uint8_t first: where char is signed, a byte of 0x80 or more would
    // otherwise sign-extend and spill ones into the other bytes' bits.
    const uint32_t v =
        (uint32_t(uint8_t(bytes[i])) << 16) | (uint32_t(uint8_t(bytes[i + 1])) << 8) | uint8_t(bytes[i + 2]);
    for (int s = 18; s >= 0; s -= 6) out += kAlphabet[(v >> s) & 63];
  }
  if (i < bytes.size()) {
    uint32_t v = uint32_t(uint8_t(bytes[i])) << 16;
    if (i + 1 < bytes.size()) v |= uint32_t(uint8_t(bytes[i + 1])) << 8;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += i + 1 < bytes.size() ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

// Strict: whitespace, a length that is no multiple of four, or '=' anywhere but the last two
// places of the last group gives nullopt. Empty text is valid and gives an empty string.
std::optional<std::string> Unbase64(std::string_view text) {
  static const std::array<int8_t, 256> value = [] {
    std::array<int8_t, 256> t{};
    t.fill(-1);
    for (int i = 0; i < 64; ++i) t[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return t;
  }();
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    int pad = 0;
    uint32_t v = 0;
    for (size_t k = 0; k < 4; ++k) {
      const char c = text[i + k];
      // Padding shifts in zero bits so the real ones keep their places: "SGk=" ends with v
      // 0x486900 and pad 1, and only 0x48 and 0x69 are written below.
      if (c == '=' && last && k >= 2) {
        ++pad;
        v <<= 6;
        continue;
      }
      const int8_t d = value[static_cast<uint8_t>(c)];
      if (d < 0 || pad) return std::nullopt;
      v = (v << 6) | static_cast<uint32_t>(d);
    }
    out += static_cast<char>((v >> 16) & 255);
    if (pad < 2) out += static_cast<char>((v >> 8) & 255);
    if (pad < 1) out += static_cast<char>(v & 255);
  }
  return out;
}

std::string Deflate(const std::string& bytes) {
  // size goes in as the room available and comes out as the length written. Starting from zlib's
  // worst-case bound lets one call finish; the resize then cuts the unused tail.
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION) != Z_OK)
    return {};
  out.resize(size);
  return out;
}

// Streams so that a small text claiming a huge save stops at the limit.
std::optional<std::string> Inflate(const std::string& bytes) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) return std::nullopt;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  z.avail_in = static_cast<uInt>(bytes.size());
  std::string out;
  std::array<char, 1 << 16> chunk;
  int rc = Z_OK;
  while (rc == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(chunk.data());
    z.avail_out = static_cast<uInt>(chunk.size());
    rc = inflate(&z, Z_NO_FLUSH);
    if (rc != Z_OK && rc != Z_STREAM_END) break;
    out.append(chunk.data(), chunk.size() - z.avail_out);
    // Tested after each chunk, so out passes the limit by at most 64 KiB. Setting rc matters when
    // the stream ended in this very chunk: Z_STREAM_END would otherwise count as whole.
    if (out.size() > kMaxUnpacked) {
      rc = Z_MEM_ERROR;
      break;
    }
    if (rc == Z_OK && z.avail_in == 0 && z.avail_out != 0) break;  // cut short
  }
  // Bytes left over after the end of the stream count as damage too, just like a stream that never
  // reached its end.
  const bool whole = rc == Z_STREAM_END && z.avail_in == 0;
  inflateEnd(&z);
  if (!whole) return std::nullopt;
  return out;
}

// An object through the bounded reader, with a save's own (lower) nesting bound; repeated
// gets the members named twice.
std::optional<ordered> ParseObject(std::string_view text, engine::json::Dropped& repeated) {
  if (!engine::json::WithinDepth(text, kMaxDepth)) return std::nullopt;
  std::optional<ordered> v = engine::json::Parse(text, &repeated);
  if (!v || !v->is_object()) return std::nullopt;
  return v;
}

// The first repeated member as a refusal's words: "gold" for "repeated member \"gold\"".
std::string FirstRepeated(const engine::json::Dropped& repeated) {
  const std::string& line = repeated.front();
  const size_t quote = line.find('"');
  return quote == std::string::npos ? line : line.substr(quote);
}

// Builds a fresh result with ok false and no entries, so a refusal halfway through CheckObject
// hands out none of the entries gathered until then.
Checked Refuse(Refusal refusal, std::string why) {
  Checked c;
  c.refusal = refusal;
  c.error = std::move(why);
  return c;
}

}  // namespace

// A key missing here is left out of exports, refused on import and left alone by Apply.
const std::vector<std::string>& Keys() {
  static const std::vector<std::string> keys = {"jsonStats", "excluirPrefs", "ores",
                                                "barras",    "equipamentos", "actionStats"};
  return keys;
}

std::string Export(const engine::PrefStore& store) {
  ordered object = ordered::object();
  for (const std::string& key : Keys()) {
    if (!store.HasKey(key)) continue;
    if (key == "excluirPrefs")
      object[key] = store.GetInt(key);
    else
      object[key] = store.GetString(key);
  }
  // A stored text is any bytes; bad UTF-8 in one (unreadable anyway) must not stop the export.
  const std::string json = object.dump(-1, ' ', false, ordered::error_handler_t::replace);
  return std::string(kMarker) + std::to_string(kVersion) + ":" + Base64(Deflate(json));
}

Checked Check(std::string_view text) {
  if (text.size() > kMaxText) return Refuse(Refusal::TooLong, "This text is far too long to be a saved game.");
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
  while (!text.empty() && (text.front() == ' ' || text.front() == '\n' || text.front() == '\r')) text.remove_prefix(1);
  if (text.substr(0, kMarker.size()) != kMarker)
    return Refuse(Refusal::NotASave, "This text is not a saved game of Forjaria.");
  text.remove_prefix(kMarker.size());
  const size_t colon = text.find(':');
  int version = 0;
  // The digits must fill everything up to the colon: "FORJARIA1x:" stops at the x and is refused.
  // A number too large for int leaves version at 0, which the test below for less than 1 refuses.
  if (colon == std::string_view::npos || colon == 0 ||
      std::from_chars(text.data(), text.data() + colon, version).ptr != text.data() + colon)
    return Refuse(Refusal::NotASave, "This text is not a saved game of Forjaria.");
  // Tested before unpacking, since a later format need not be base64 or zlib at all; the player is
  // told to update instead of hearing of damage.
  if (version > kVersion)
    return Refuse(Refusal::Newer, "This save comes from a newer version of Forjaria: update the game to load it.");
  if (version < 1) return Refuse(Refusal::NotASave, "This text is not a saved game of Forjaria.");
  const auto packed = Unbase64(text.substr(colon + 1));
  if (!packed) return Refuse(Refusal::Damaged, "This saved game is damaged (it was cut or changed while copying).");
  const auto unpacked = Inflate(*packed);
  if (!unpacked) return Refuse(Refusal::Damaged, "This saved game is damaged (it was cut or changed while copying).");
  engine::json::Dropped repeated;
  const auto object = ParseObject(*unpacked, repeated);
  if (!object) return Refuse(Refusal::Damaged, "This saved game is damaged (its contents cannot be read).");
  // The library keeps the last of two; which one the player meant cannot be known.
  if (!repeated.empty())
    return Refuse(Refusal::Damaged,
                  "This saved game is damaged (the key " + FirstRepeated(repeated) + " is there twice).");

  return CheckObject(*object);
}

Checked CheckObject(const engine::json::Value& object) {
  if (!object.is_object()) return Refuse(Refusal::Damaged, "This saved game is damaged (its contents cannot be read).");
  engine::json::Dropped repeated;
  Checked c;
  for (const auto& [key, value] : object.items()) {
    const auto& keys = Keys();
    if (std::find(keys.begin(), keys.end(), key) == keys.end())
      return Refuse(Refusal::Damaged, "This saved game holds something unknown (\"" + key.substr(0, 40) + "\").");
    if (key == "excluirPrefs") {
      // Integers above INT64_MAX are held unsigned and would turn negative in get<int64_t>; a
      // floating-point value such as 1.0 is refused as well.
      if (!value.is_number_integer() || (value.is_number_unsigned() && value.get<uint64_t>() > INT64_MAX))
        return Refuse(Refusal::Damaged, "This saved game is damaged (\"excluirPrefs\" is not a number).");
      c.entries.push_back({key, value.get<int64_t>()});
      continue;
    }
    if (!value.is_string())
      return Refuse(Refusal::Damaged, "This saved game is damaged (\"" + key + "\" is not a text).");
    const std::string& stored = value.get_ref<const std::string&>();
    if (!stored.empty()) {
      if (!ParseObject(stored, repeated))
        return Refuse(Refusal::Damaged, "This saved game is damaged (\"" + key + "\" cannot be read).");
      if (!repeated.empty())
        return Refuse(Refusal::Damaged, "This saved game is damaged (\"" + key + "\" holds the member " +
                                            FirstRepeated(repeated) + " twice).");
    }
    c.entries.push_back({key, stored});
  }
  if (c.entries.empty()) return Refuse(Refusal::Empty, "This saved game is empty.");
  c.ok = true;
  return c;
}

// Drops '-' and ':' (Windows allows no colon in file names) and cuts any fraction:
// "2026-12-23T17:25:00.123Z" becomes "20261223T172500.123Z", then "20261223T172500Z".
std::string ExportFileName(const std::string& isoUtc) {
  std::string stamp;
  for (char c : isoUtc)
    if (c != '-' && c != ':') stamp += c;
  if (const size_t dot = stamp.find('.'); dot != std::string::npos) stamp = stamp.substr(0, dot) + "Z";
  return "forjaria-save-" + stamp + ".txt";
}

// The entries must come from a Checked whose ok is true: a refused one has none, and applying it
// would just delete the stored game.
void Apply(engine::PrefStore& store, const std::vector<engine::PrefEntry>& entries) {
  engine::SaveMoment moment(store);
  for (const std::string& key : Keys()) store.DeleteKey(key);
  for (const engine::PrefEntry& e : entries) {
    if (const auto* s = std::get_if<std::string>(&e.value))
      store.SetString(e.key, *s);
    else
      store.SetInt(e.key, std::get<int64_t>(e.value));
  }
}

}  // namespace SaveText
