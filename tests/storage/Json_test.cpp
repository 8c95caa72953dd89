/*
 * Checks how records become JSON text and are read back. A record lists its members in a Fields
 * template, which hands a name and a reference to whatever visitor it is given, so one list serves
 * both writing and reading. ToText writes, Overwrite reads into an existing record and FromText
 * yields a new one or nothing. A member that does not fit is left out and logged, whereas a text
 * that is no object is refused whole. The log is shared by the tests, so it is cleared before its
 * lines are checked.
 */
#include "engine/storage/Json.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

#include "engine/platform/Log.h"

namespace {

using engine::json::Dropped;
using engine::json::FromText;
using engine::json::kMaxDepth;
using engine::json::Overwrite;
using engine::json::Parse;
using engine::json::ToText;
using engine::json::WithinDepth;

// Fields decides the order of the members in the text, while the braces in the tests, such as
// {"Ferro", "ferro", 12, 3}, follow the order of declaration. The two must stay alike for the
// expected texts to be readable against them.
struct Ores {
  std::string nome;
  std::string key;
  int64_t quantidade = 0;
  int32_t level = 0;
  template <class V>
  void Fields(V& v) {
    v("nome", nome);
    v("key", key);
    v("quantidade", quantidade);
    v("level", level);
  }
};

// One member of every kind, each starting at a value no test writes.
struct Kinds {
  std::string s = "old";
  bool b = false;
  int32_t i32 = 7;
  uint32_t u32 = 7;
  int64_t i64 = 7;
  uint64_t u64 = 7;
  float f = 7;
  double d = 7;
  std::vector<int32_t> list{7};
  // Comes last in the texts with a bad member, so its new value proves that reading went on after
  // the misfit.
  std::string tag = "old";
  template <class V>
  void Fields(V& v) {
    v("s", s);
    v("b", b);
    v("i32", i32);
    v("u32", u32);
    v("i64", i64);
    v("u64", u64);
    v("f", f);
    v("d", d);
    v("list", list);
    v("tag", tag);
  }
};

// Holds the nested shapes: a record in a record, a list of records and a list of lists.
struct Player {
  Ores ore;
  std::vector<Ores> bag;
  std::vector<std::vector<int32_t>> grid;
  template <class V>
  void Fields(V& v) {
    v("ore", ore);
    v("bag", bag);
    v("grid", grid);
  }
};

struct JsonList {
  std::vector<std::string> jsonList;
  template <class V>
  void Fields(V& v) {
    v("jsonList", jsonList);
  }
};

// A single float on its own, so its text form can be checked without other members around it.
struct OneFloat {
  float f = 0;
  template <class V>
  void Fields(V& v) {
    v("f", f);
  }
};

class JsonTest : public ::testing::Test {
 protected:
  // Contains looks through the lines gathered so far, so a line left by an earlier test could
  // satisfy a check here.
  void SetUp() override { engine::log::ClearLines(); }
};

TEST_F(JsonTest, WritesMembersInOrderWithoutWhitespace) {
  const Ores ore{"Ferro", "ferro", 12, 3};
  EXPECT_EQ(ToText(ore), R"({"nome":"Ferro","key":"ferro","quantidade":12,"level":3})");
}

TEST_F(JsonTest, IntegersKeepTheirFullRange) {
  Kinds k;
  // These limits have more digits than a double keeps, so a writer going through floating point
  // would alter the last ones.
  k.u64 = std::numeric_limits<uint64_t>::max();
  k.i64 = std::numeric_limits<int64_t>::min();
  k.i32 = std::numeric_limits<int32_t>::min();
  k.u32 = std::numeric_limits<uint32_t>::max();
  const std::string text = ToText(k);
  EXPECT_NE(text.find(R"("u64":18446744073709551615)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"("i64":-9223372036854775808)"), std::string::npos) << text;

  const struct {
    int64_t i64;
    uint64_t u64;
  } cases[] = {{-1, 0},
               {std::numeric_limits<int64_t>::max(), std::numeric_limits<uint64_t>::max()},
               {std::numeric_limits<int64_t>::min(), 1}};
  for (const auto& c : cases) {
    Kinds in;
    in.i64 = c.i64;
    in.u64 = c.u64;
    const auto out = FromText<Kinds>(ToText(in));
    ASSERT_TRUE(out);
    EXPECT_EQ(out->i64, c.i64);
    EXPECT_EQ(out->u64, c.u64);
  }
}

// Each text sets "tag" and holds one member that does not fit: that member keeps its value.
TEST_F(JsonTest, MemberThatDoesNotFitCountsAsAbsentAndIsLogged) {
  // The numbers lie just outside their type: 2147483648 is one past the largest int32_t, and
  // 3.4028236e+38 lies past the largest float. An integer member refuses 1.0 too, since the way a
  // number is written counts and not only its value. Nothing is converted between kinds, so "5" is
  // no number and 1 is no bool.
  const struct {
    const char* member;
    const char* text;
  } cases[] = {
      {"i32", R"({"i32":2147483648,"tag":"new"})"},
      {"i32", R"({"i32":-2147483649,"tag":"new"})"},
      {"i32", R"({"i32":1.5,"tag":"new"})"},
      {"i32", R"({"i32":1.0,"tag":"new"})"},
      {"i32", R"({"i32":"5","tag":"new"})"},
      {"u32", R"({"u32":-1,"tag":"new"})"},
      {"u32", R"({"u32":4294967296,"tag":"new"})"},
      {"i64", R"({"i64":9223372036854775808,"tag":"new"})"},
      {"u64", R"({"u64":-1,"tag":"new"})"},
      {"u64", R"({"u64":18446744073709551616,"tag":"new"})"},
      {"b", R"({"b":1,"tag":"new"})"},
      {"s", R"({"s":5,"tag":"new"})"},
      {"s", R"({"s":null,"tag":"new"})"},
      {"f", R"({"f":"0.5","tag":"new"})"},
      {"f", R"({"f":1e300,"tag":"new"})"},
      {"f", R"({"f":3.4028236e+38,"tag":"new"})"},
      {"d", R"({"d":true,"tag":"new"})"},
      {"list", R"({"list":[1,"2",3],"tag":"new"})"},
      {"list", R"({"list":{"0":1},"tag":"new"})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    engine::log::ClearLines();
    Kinds k;
    // True although a member was left out: false is kept for a text that cannot be read as an
    // object.
    ASSERT_TRUE(Overwrite(k, c.text));
    EXPECT_EQ(k.tag, "new");
    EXPECT_TRUE(engine::log::Contains(std::string("\"") + c.member + "\""));
    const Kinds untouched;
    // With tag put back, the whole record can be compared with a fresh one, which shows that no
    // other member was touched either.
    k.tag = untouched.tag;
    EXPECT_EQ(ToText(k), ToText(untouched));
  }
}

TEST_F(JsonTest, OverwriteKeepsAbsentMembersAndIgnoresUnknownOnes) {
  Ores ore{"Ferro", "ferro", 12, 3};
  // Three cases in one text: a member that fits, one the record does not know, and a known one of
  // the wrong kind. Only the first changes anything, and the absent nome and key stay.
  ASSERT_TRUE(Overwrite(ore, R"({"quantidade":99,"cor":"azul","level":{"x":1}})"));
  EXPECT_EQ(ToText(ore), R"({"nome":"Ferro","key":"ferro","quantidade":99,"level":3})");
}

TEST_F(JsonTest, TextThatIsNotAnObjectLeavesTheRecordUntouched) {
  using namespace std::string_view_literals;
  // A NUL ends the library's reading early; what follows it must not be silently lost.
  const std::string_view cases[] = {"",
                                    "nope",
                                    "[1,2]",
                                    "5",
                                    "\"text\"",
                                    "null",
                                    R"({"level":)",
                                    R"({"level":1} x)",
                                    R"({"level":1,})",
                                    "{\"level\":1}\0\"level\":2}"sv,
                                    "{}\0"sv,
                                    "\0"sv};
  for (const std::string_view text : cases) {
    SCOPED_TRACE(std::string(text));
    engine::log::ClearLines();
    // Several of the broken texts carry a level of 1, so a reader that stored members before
    // finding the fault would leave 1 here instead of 3.
    Ores ore{"Ferro", "ferro", 12, 3};
    EXPECT_FALSE(Overwrite(ore, text));
    EXPECT_EQ(ore.level, 3);
    EXPECT_EQ(ore.nome, "Ferro");
    EXPECT_FALSE(FromText<Ores>(text));
    EXPECT_TRUE(engine::log::Contains("not a JSON object"));
  }
}

TEST_F(JsonTest, FloatsAreWrittenShortestAndReadBackExactly) {
  // The text is the shortest that reads back as the same float: 0.2f gives "0.2", not the longer
  // digits of its value as a double. Whole numbers lose their fraction, but negative zero keeps
  // "-0.0", since its sign must survive.
  const struct {
    float value;
    const char* text;
  } cases[] = {{0.2f, "0.2"},
               {5.0f, "5"},
               {-1.5f, "-1.5"},
               {1e20f, "1e+20"},
               {-0.0f, "-0.0"},
               {1e-45f, "1e-45"},
               {7.038531e-26f, "7.038531e-26"},  // its double falls on a midpoint of two floats
               {std::numeric_limits<float>::max(), "3.4028235e+38"},
               {-std::numeric_limits<float>::max(), "-3.4028235e+38"}};
  for (const auto& c : cases) {
    EXPECT_EQ(engine::json::FloatText(c.value), c.text);
    const auto back = FromText<OneFloat>(ToText(OneFloat{c.value}));
    ASSERT_TRUE(back);
    // Bits are compared because -0.0f == 0.0f holds, so plain equality would miss a lost sign.
    EXPECT_EQ(std::bit_cast<uint32_t>(back->f), std::bit_cast<uint32_t>(c.value)) << c.text;
  }
}

TEST_F(JsonTest, RandomFloatsRoundTripBitForBit) {
  // A fixed seed, so a failing value comes up again on the next run.
  std::mt19937 random(20240611);
  for (int n = 0; n < 5000; ++n) {
    // Taking the random bits as a float reaches the whole range of exponents, tiny subnormal
    // values included, which drawing evenly from an interval would hardly do.
    const float value = std::bit_cast<float>(static_cast<uint32_t>(random()));
    // NaN and the infinities have no JSON form and are written as 0, so they cannot come back as
    // they were.
    if (!std::isfinite(value)) continue;
    const auto back = FromText<OneFloat>(ToText(OneFloat{value}));
    ASSERT_TRUE(back);
    ASSERT_EQ(std::bit_cast<uint32_t>(back->f), std::bit_cast<uint32_t>(value)) << ToText(OneFloat{value});
  }
}

TEST_F(JsonTest, NonFiniteFloatIsWrittenAsZeroAndLogged) {
  for (const float value : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    engine::log::ClearLines();
    // JSON has no way to write these values. A 0 keeps the text readable, and the log line names
    // the member that lost its value.
    EXPECT_EQ(ToText(OneFloat{value}), R"({"f":0})");
    EXPECT_TRUE(engine::log::Contains("\"f\""));
  }
}

TEST_F(JsonTest, FloatMemberTakesAnyNumber) {
  // Looser than for integers: a float member accepts a number with or without a fraction or an
  // exponent.
  const struct {
    const char* text;
    float value;
  } cases[] = {{R"({"f":3})", 3.0f}, {R"({"f":-2})", -2.0f}, {R"({"f":0.25})", 0.25f}, {R"({"f":1e2})", 100.0f}};
  for (const auto& c : cases) {
    const auto out = FromText<OneFloat>(c.text);
    ASSERT_TRUE(out) << c.text;
    EXPECT_EQ(out->f, c.value) << c.text;
  }
}

TEST_F(JsonTest, StringsAreEscapedAndRoundTrip) {
  const struct {
    std::string value;
    const char* text;
  } cases[] = {
      {"Ação \"x\" \\", R"({"nome":"Ação \"x\" \\","key":"","quantidade":0,"level":0})"},
      {"line\nnext\ttab\x01", R"({"nome":"line\nnext\ttab\u0001","key":"","quantidade":0,"level":0})"},
      {"⚒ forja", R"({"nome":"⚒ forja","key":"","quantidade":0,"level":0})"},
  };
  for (const auto& c : cases) {
    Ores ore;
    ore.nome = c.value;
    EXPECT_EQ(ToText(ore), c.text);
    const auto back = FromText<Ores>(ToText(ore));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->nome, c.value);
  }
}

TEST_F(JsonTest, BadUtf8IsReplacedNotThrown) {
  Ores ore;
  // The literal is split because a hex escape takes in as many hex digits as follow, and "b" is
  // one: unsplit, it would be read as part of the number.
  ore.nome =
      "a\xff"
      "b";
  const std::string text = ToText(ore);
  const auto back = FromText<Ores>(text);
  ASSERT_TRUE(back) << text;
  // EF BF BD is the UTF-8 form of U+FFFD, the replacement character, standing in for the one bad
  // byte.
  EXPECT_EQ(back->nome,
            "a\xEF\xBF\xBD"
            "b");
}

// Stored texts must stay byte for byte what the JSON library itself writes.
TEST_F(JsonTest, StringsAreWrittenExactlyAsTheLibraryWritesThem) {
  std::mt19937 rng(9);
  for (int i = 0; i < 20000; ++i) {
    std::string text(rng() % 80, ' ');  // several words of eight bytes
    const int kind = i % 4;             // control bytes, escapes, any byte, plain text
    for (char& c : text) {
      const auto r = static_cast<unsigned>(rng());
      // Kind 0 stays below 0x30, so control bytes and the quote come up often. Kind 1 picks from
      // twelve characters, most of which need an escape. Kind 2 takes any byte and so makes much
      // invalid UTF-8, and kind 3 stays between 0x20 and 0x7f.
      const unsigned byte = kind == 0   ? r % 0x30
                            : kind == 1 ? static_cast<unsigned char>("\"\\/\b\f\n\r\tab{}"[r % 12])
                            : kind == 2 ? r % 256
                                        : 0x20 + r % 0x60;
      c = static_cast<char>(byte);
    }
    std::string got;
    engine::json::detail::WriteString(got, text);
    // The reference text: -1 asks for no line breaks or indentation, false leaves characters
    // beyond ASCII unescaped, and the replace handler puts U+FFFD for bad bytes where the default
    // would throw.
    const std::string want = engine::json::Value(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    ASSERT_EQ(got, want) << "case " << i;
  }
}

// A record of every member kind a flat stored text holds.
struct Flat {
  std::string s = "old";
  bool b = false;
  int32_t i32 = 7;
  uint32_t u32 = 7;
  int64_t i64 = 7;
  uint64_t u64 = 7;
  float f = 7;
  double d = 7;
  // The one list in this record, and it holds texts only: among the values below, ["a","b\"c"]
  // fits it and [1] does not.
  std::vector<std::string> texts{"old"};
  template <class V>
  void Fields(V& v) {
    v("s", s), v("b", b), v("i32", i32), v("u32", u32), v("i64", i64), v("u64", u64), v("f", f), v("d", d);
    v("texts", texts);
  }
};

// Saves are read without the library's value when they are flat; every text, flat or
// not, well formed or not, must read (and log) exactly as through the library.
TEST_F(JsonTest, QuickReadingOfFlatTextsMatchesTheLibrary) {
  // The last two names belong to no member. The very last also holds an escape: decoded it is
  // "sA", so a reader comparing the raw bytes, or stopping after the s, would go astray.
  const char* names[] = {"s", "b", "i32", "u32", "i64", "u64", "f", "d", "texts", "other", "s\\u0041"};
  // Mixes values that fit some member, numbers on either side of the integer and float limits, and
  // forms JSON does not allow, such as 01, 1., .5 and +1. Any value may meet any name, so misfits
  // are frequent.
  const char* values[] = {R"("")",
                          R"("a\"b\\c\/d\n\t")",
                          R"("\u0041")",
                          "\"\xc3\xa9\"",
                          R"("\x")",
                          "\"a\x01\"",
                          "0",
                          "-0",
                          "7",
                          "-7",
                          "4294967295",
                          "4294967296",
                          "-2147483648",
                          "-2147483649",
                          "18446744073709551615",
                          "18446744073709551616",
                          "-9223372036854775808",
                          "-9223372036854775809",
                          "1.5",
                          "-0.0",
                          "1e400",
                          "-1e400",
                          "3.4028235e38",
                          "3.4028236e38",
                          "1e-50",
                          "7.038531e-26",
                          "2.5E+3",
                          "01",
                          "1.",
                          ".5",
                          "1e",
                          "+1",
                          "-",
                          "true",
                          "false",
                          "null",
                          "tru",
                          "[]",
                          R"(["a","b\"c"])",
                          "[1]",
                          "{}",
                          R"(["a",])",
                          R"([ "a" , "b" ])",
                          R"({"x":1})"};
  std::mt19937 rng(3);
  engine::log::SetStderr(false);
  int flat = 0;
  for (int i = 0; i < 30000; ++i) {
    // About one text in fifty lacks its opening brace, and as many lack the closing one.
    std::string text = rng() % 50 == 0 ? "" : "{";
    const char* space = rng() % 4 == 0 ? " \n" : "";
    const size_t members = rng() % 6;
    for (size_t m = 0; m < members; ++m) {
      if (m > 0) text += ',';
      text += space;
      // Names are drawn independently, so a member can occur twice in one text; both readings must
      // then agree on the outcome.
      text += std::string("\"") + names[rng() % std::size(names)] + "\"" + space + ":" + space;
      text += values[rng() % std::size(values)];
    }
    text += rng() % 50 == 0 ? "" : "}";
    // Something after the end: a space is still valid JSON, an x is not.
    if (rng() % 50 == 0) text += rng() % 2 ? " " : "x";
    Flat quick, library;
    engine::log::ClearLines();
    engine::json::Dropped quickDropped, libraryDropped;
    const bool quickOk = Overwrite(quick, text, &quickDropped);
    // A copy, taken before the log is cleared for the second reading.
    const auto quickLines = engine::log::Lines();
    engine::log::ClearLines();
    // The reference reading, which builds the library's value first and fills the record from it.
    const bool libraryOk = engine::json::detail::OverwriteThroughValue(library, text, &libraryDropped);
    ASSERT_EQ(quickOk, libraryOk) << text;
    ASSERT_EQ(quickDropped, libraryDropped) << text;
    // The records are compared even when the reading failed, so a member stored before the fault
    // was found would show.
    ASSERT_EQ(ToText(quick), ToText(library)) << text;
    ASSERT_EQ(quickLines, engine::log::Lines()) << text;
    engine::json::detail::FlatObject object;
    flat += engine::json::detail::ParseFlat(text, object);
  }
  engine::log::SetStderr(true);
  EXPECT_GT(flat, 3000);  // the quick reading itself was put to the test
}

TEST_F(JsonTest, ListOfTextsHoldsEscapedInnerJson) {
  JsonList list;
  list.jsonList.push_back(R"({"a":1})");
  // A text inside a text: its quotes are escaped once more when the list is written and restored
  // when it is read, so the item can be handed to FromText again, as the last check does.
  list.jsonList.push_back(ToText(Ores{"Ouro", "ouro", 1, 2}));
  const std::string text = ToText(list);
  EXPECT_TRUE(text.starts_with(R"({"jsonList":["{\"a\":1}",")")) << text;
  const auto back = FromText<JsonList>(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->jsonList, list.jsonList);
  EXPECT_EQ(FromText<Ores>(back->jsonList[1])->nome, "Ouro");
}

TEST_F(JsonTest, NestedRecordsAndListsRoundTrip) {
  Player p;
  p.ore = {"Cobre", "cobre", 5, 1};
  p.bag = {{"Ferro", "ferro", 1, 2}, {"Ouro", "ouro", 3, 4}};
  // The empty list in the middle must come back as an empty list and not vanish or join its
  // neighbours.
  p.grid = {{1, 2}, {}, {3}};
  const std::string text = ToText(p);
  EXPECT_TRUE(text.starts_with(R"({"ore":{"nome":"Cobre","key":"cobre","quantidade":5,"level":1},"bag":[{)")) << text;
  const auto back = FromText<Player>(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(ToText(*back), text);
}

TEST_F(JsonTest, NestedRecordIsOverwrittenMemberByMember) {
  Player p;
  p.ore = {"Cobre", "cobre", 5, 1};
  p.bag = {{"Ferro", "ferro", 1, 2}};
  // The nested record is merged like the outer one: nome is absent and stays "Cobre", level
  // becomes 9, and the misfit quantidade keeps 5. The log names it by its path, "ore.quantidade".
  ASSERT_TRUE(Overwrite(p, R"({"ore":{"level":9,"quantidade":"x"},"bag":[{"nome":"Ouro"}]})"));
  EXPECT_EQ(p.ore.nome, "Cobre");
  EXPECT_EQ(p.ore.level, 9);
  EXPECT_EQ(p.ore.quantidade, 5);
  EXPECT_TRUE(engine::log::Contains("\"ore.quantidade\""));
  // A list is replaced whole: its items start from defaults, not from the old items.
  ASSERT_EQ(p.bag.size(), 1u);
  EXPECT_EQ(p.bag[0].nome, "Ouro");
  EXPECT_EQ(p.bag[0].key, "");
}

TEST_F(JsonTest, ListWithABadItemIsKeptWhole) {
  Player p;
  p.bag = {{"Ferro", "ferro", 1, 2}};
  p.grid = {{1}};
  // Each list has one item that fits and one that does not: 5 is no record and 3.5 no integer. The
  // new list is dropped whole, so "Ouro" and the 2 do not get in either.
  ASSERT_TRUE(Overwrite(p, R"({"bag":[{"nome":"Ouro"},5],"grid":[[2],[3.5]]})"));
  ASSERT_EQ(p.bag.size(), 1u);
  EXPECT_EQ(p.bag[0].nome, "Ferro");
  EXPECT_EQ(p.grid, (std::vector<std::vector<int32_t>>{{1}}));
  EXPECT_TRUE(engine::log::Contains("\"bag\""));
  EXPECT_TRUE(engine::log::Contains("\"grid\""));
}

TEST_F(JsonTest, DroppedListsEveryMemberLeftOutNestedOnesIncluded) {
  Player p;
  Dropped dropped;
  // Four members go unused: two are known but do not fit, quantidade and bag, and two are unknown,
  // cor and extra. Misfits and unknown ones share one list, with nested names given as a path.
  ASSERT_TRUE(Overwrite(p, R"({"ore":{"level":9,"quantidade":"x","cor":1},"bag":[5],"extra":0})", &dropped));
  ASSERT_EQ(dropped.size(), 4u);
  EXPECT_NE(dropped[0].find("\"ore.quantidade\""), std::string::npos) << dropped[0];
  EXPECT_EQ(dropped[1], "unknown member \"ore.cor\"");
  EXPECT_NE(dropped[2].find("\"bag\""), std::string::npos) << dropped[2];
  EXPECT_EQ(dropped[3], "unknown member \"extra\"");
  dropped.clear();
  // A record reading its own text must leave nothing out; an entry here would mean that writing
  // and reading disagree.
  ASSERT_TRUE(Overwrite(p, ToText(p), &dropped));
  EXPECT_TRUE(dropped.empty());
}

TEST_F(JsonTest, NestingIsBoundedAndBracketsInTextsDoNotCount) {
  const auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
  // The limit itself is still allowed; one level more is refused.
  EXPECT_TRUE(WithinDepth(nested(kMaxDepth)));
  EXPECT_FALSE(WithinDepth(nested(kMaxDepth + 1)));
  EXPECT_TRUE(Parse(nested(kMaxDepth)));
  // Deep enough to overflow the stack of any recursive walk, were it read.
  EXPECT_FALSE(Parse(nested(200000)));
  EXPECT_FALSE(FromText<Player>(R"({"grid":)" + nested(100000) + "}"));
  // The escaped quote does not end the text, so the two braces after it are still inside. Only the
  // outer object counts, which is why a limit of 1 is enough.
  const std::string inText = R"({"nome":")" + std::string(1000, '[') + R"(\"{{"})";
  EXPECT_TRUE(WithinDepth(inText, 1));
  EXPECT_EQ(FromText<Ores>(inText)->nome, std::string(1000, '[') + "\"{{");
}

// A data file that is not read stops the start with why: the reader says where the fault is.
TEST_F(JsonTest, ATextNotReadSaysWhyWhenAsked) {
  const struct {
    std::string text;
    const char* says;
  } rows[] = {
      {"", "not valid JSON (parse error at line 1, column 1: "},
      {"{\"a\":1,\n\"b\"}", "not valid JSON (parse error at line 2, column 4: "},
      {std::string("{\"a\":\"x\0y\"}", 11), "not valid JSON (it holds a NUL character)"},
      {std::string(kMaxDepth + 1, '[') + std::string(kMaxDepth + 1, ']'), "nested deeper than 256 levels"},
  };
  for (const auto& r : rows) {
    std::string error;
    EXPECT_FALSE(Parse(r.text, nullptr, &error));
    // Only the beginning is compared, so the library's own wording after the position is left
    // open.
    EXPECT_EQ(error.rfind(r.says, 0), 0u) << "got \"" << error << "\" for " << r.text;
  }
  std::string error;
  Dropped repeated;
  // A repeated member does not make the text unreadable: Parse succeeds and leaves the error
  // empty, and the repetition is reported in the list instead.
  EXPECT_TRUE(Parse(R"({"a":1,"a":2})", &repeated, &error));
  EXPECT_EQ(error, "");
  EXPECT_EQ(repeated, Dropped{"repeated member \"a\""});
}

}  // namespace
