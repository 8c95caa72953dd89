// The save as one line of text: a round trip keeps the stored keys byte for byte; anything
// else is refused whole and the store is left as it was.

#include <zlib.h>

#include <random>

#include "engine/storage/PrefStore.h"
#include "game/state/SaveText.h"
#include "tests/session/SessionFixture.h"

namespace {

// Exports a game from a store in memory, checks the text and applies the checked entries to
// another store, then feeds Check texts that must be refused. FillGame supplies a plausible game
// with string keys and one integer key. Pack wraps chosen JSON the way an export does, which lets
// a test get past the prefix, base64 and compression and reach the later checks with contents a
// real export would not have.
void FillGame(engine::PrefStore& s) {
  s.SetString("jsonStats", R"({"gold":1234,"miningLvl":7,"language":"pt_BR","lastUpdate":"20"})");
  s.SetInt("excluirPrefs", 1);
  s.SetString("ores", R"({"jsonList":["{\"nome\":\"Cobre\",\"key\":\"M0\",\"quantidade\":40,\"level\":1}"]})");
  s.SetString("barras", R"({"jsonList":[]})");
  s.SetString("equipamentos", R"({"jsonList":[]})");
  s.SetString("actionStats", R"({"jsonList":["{\"uniqueCode\":\"ab\\\"c\"}"]})");
}

// The result is FORJARIA, the version, a colon, then the zlib-compressed JSON in base64. Another
// version changes only the number in front, not the packing.
std::string Pack(const std::string& json, int version = 1) {
  // compressBound gives the worst-case size for the buffer; compress then overwrites size with the
  // length really used, and the resize below cuts off the rest.
  uLongf size = compressBound(static_cast<uLong>(json.size()));
  std::string z(size, '\0');
  compress(reinterpret_cast<Bytef*>(z.data()), &size, reinterpret_cast<const Bytef*>(json.data()),
           static_cast<uLong>(json.size()));
  z.resize(size);
  // Re-encode through a real export's alphabet by exporting a store holding nothing, then
  // swapping the payload: simpler to base64 by hand here.
  static const char* a = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  size_t i = 0;
  for (; i + 2 < z.size(); i += 3) {
    // The bytes go through uint8_t first, because a plain char may be signed and a value above 127
    // would spread ones over the higher bits.
    uint32_t v = (uint32_t(uint8_t(z[i])) << 16) | (uint32_t(uint8_t(z[i + 1])) << 8) | uint8_t(z[i + 2]);
    // 24 bits become four letters of 6 bits, highest first: the bytes of "Man", 77 97 110, give
    // 19, 22, 5, 46 and so "TWFu".
    for (int s = 18; s >= 0; s -= 6) out += a[(v >> s) & 63];
  }
  // One byte left over gives two letters and "==", two bytes give three letters and "="; "M" alone
  // becomes "TQ==".
  if (i < z.size()) {
    uint32_t v = uint32_t(uint8_t(z[i])) << 16;
    if (i + 1 < z.size()) v |= uint32_t(uint8_t(z[i + 1])) << 8;
    out += a[(v >> 18) & 63];
    out += a[(v >> 12) & 63];
    out += i + 1 < z.size() ? a[(v >> 6) & 63] : '=';
    out += '=';
  }
  return "FORJARIA" + std::to_string(version) + ":" + out;
}

TEST(SaveText, RoundTripKeepsEveryKeyByteForByte) {
  auto from = engine::OpenMemoryStore();
  FillGame(*from);
  from->SetString("somethingElse", "stays out");
  const std::string text = SaveText::Export(*from);
  ASSERT_EQ(text.rfind("FORJARIA1:", 0), 0u);
  EXPECT_EQ(text.find('\n'), std::string::npos);

  const SaveText::Checked c = SaveText::Check(text + "\r\n");  // a pasted line may end so
  ASSERT_TRUE(c.ok) << c.error;
  auto to = engine::OpenMemoryStore();
  // An old value under a save key must be overwritten, while a key outside the save must stay as
  // it is.
  to->SetString("ores", "old");
  to->SetString("unrelated", "kept");
  SaveText::Apply(*to, c.entries);
  for (const std::string& key : SaveText::Keys()) {
    EXPECT_EQ(to->HasKey(key), from->HasKey(key)) << key;
    EXPECT_EQ(to->GetString(key), from->GetString(key)) << key;
    // The default of -7 keeps a missing number apart from a stored 0.
    EXPECT_EQ(to->GetInt(key, -7), from->GetInt(key, -7)) << key;
  }
  EXPECT_EQ(to->GetString("unrelated"), "kept");
  EXPECT_FALSE(to->HasKey("somethingElse"));
}

TEST(SaveText, AStoredTextOfBadUtf8IsExportedNotThrown) {
  auto from = engine::OpenMemoryStore();
  // The byte 0xff cannot occur in UTF-8, and a JSON writer may throw on it. The escape ends at the
  // brace, which is no hex digit.
  from->SetString("jsonStats", "{\"gold\":12\xff}");
  std::string text;
  ASSERT_NO_THROW(text = SaveText::Export(*from));
  EXPECT_EQ(text.rfind("FORJARIA1:", 0), 0u);
}

TEST(SaveText, RefusesWhatIsNotAWholeSave) {
  auto from = engine::OpenMemoryStore();
  FillGame(*from);
  const std::string good = SaveText::Export(*from);
  // The fixed seed makes the noise the same on each run.
  std::mt19937 rng(7);
  std::string noise(3000, ' ');
  for (char& ch : noise) ch = static_cast<char>(rng() % 256);
  // The prefix is valid and the letters are base64, so length is what sets this text apart: 50 x
  // 2^20 = 52428800 letters.
  std::string huge = "FORJARIA1:" + std::string(50u << 20, 'A');

  // says is a part of the expected error, so each row also fixes which check refuses it. The row
  // with a changed letter replaces four characters but keeps the length and the last two. The NUL
  // row passes its length, 18 + 1 + 13 = 32, because a string built from the bare literal would
  // end at the NUL.
  struct Case {
    const char* what;
    std::string text;
    const char* says;
  } cases[] = {
      {"empty", "", "not a saved game"},
      {"random bytes", noise, "not a saved game"},
      {"another program's text", "{\"gold\": 5}", "not a saved game"},
      {"cut in half", good.substr(0, good.size() / 2), "damaged"},
      {"one letter changed", good.substr(0, good.size() - 6) + "QQQQ" + good.substr(good.size() - 2), "damaged"},
      {"not base64", "FORJARIA1:@@@@", "damaged"},
      {"newer format", Pack(R"({"jsonStats":"{}"})", 2), "newer version"},
      {"no number", "FORJARIA:abcd", "not a saved game"},
      {"50 MB", huge, "too long"},
      {"not an object", Pack("[1,2]"), "cannot be read"},
      {"unknown key", Pack(R"({"jsonStats":"{}","rm -rf":"x"})"), "unknown"},
      {"wrong kind", Pack(R"({"excluirPrefs":"1"})"), "not a number"},
      {"stored text not JSON", Pack(R"({"ores":"{jsonList"})"), "cannot be read"},
      {"deeply nested", Pack(R"({"ores":")" + std::string(100000, '[') + R"("})"), "cannot be read"},
      {"nothing in it", Pack("{}"), "empty"},
      {"a key twice", Pack(R"({"jsonStats":"{}","ores":"{}","jsonStats":"{\"gold\":5}"})"),
       "\"jsonStats\" is there twice"},
      {"a member twice", Pack(R"({"jsonStats":"{\"gold\":120,\"miningLvl\":2,\"gold\":5}"})"), "member \"gold\" twice"},
      {"more after a NUL", Pack(std::string("{\"jsonStats\":\"{}\"}\0{\"ores\":\"{}\"}", 32)),
       "contents cannot be read"},
      {"stored text goes on after a NUL", Pack(R"({"ores":"{}\u0000{\"jsonList\":[]}"})"), "cannot be read"},
  };
  for (const Case& c : cases) {
    const SaveText::Checked got = SaveText::Check(c.text);
    EXPECT_FALSE(got.ok) << c.what;
    // A refused text hands back no entries, so a caller cannot apply half a save.
    EXPECT_TRUE(got.entries.empty()) << c.what;
    EXPECT_NE(got.error.find(c.says), std::string::npos) << c.what << ": " << got.error;
  }
}

TEST(SaveText, AZipBombStopsAtTheLimit) {
  // The spaces alone pass the unpacked limit by 1024 bytes, yet such a run compresses to very
  // little.
  const std::string big = R"({"ores":")" + std::string(SaveText::kMaxUnpacked + 1024, ' ') + R"("})";
  const std::string text = Pack(big);
  // Makes sure the packed text is under the length limit, so the refusal has to come from
  // unpacking.
  EXPECT_LT(text.size(), SaveText::kMaxText);
  const SaveText::Checked got = SaveText::Check(text);
  EXPECT_FALSE(got.ok);
}

}  // namespace
