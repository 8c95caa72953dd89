// A list's text written again only where it changed reads, after any run of changes, as the
// text written whole.

#include "game/state/ListTextCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "game/state/SerializeObjects.h"

namespace {

// A record with a member of each kind a stored record holds.
struct Row {
  // What CodeOf hands to the cache to know a record by. The steps below also hold two records with
  // one code, so it need not be unique.
  std::string uniqueCode;
  std::string nome = "Copper";
  int64_t quantidade = 0;
  uint64_t gold = 7;
  int32_t ops = 1;
  float dificuldade = 1.5f;
  double rate = 0.25;
  bool autosell = false;
  std::vector<std::string> tags = {"a"};

  // Wraps, as the edge rows hold the type's ends.
  void RemoveQtd(int64_t x) {
    // Signed overflow is undefined, while unsigned arithmetic wraps. The steps below do reach
    // this: a quantity of INT64_MIN less 5 becomes INT64_MAX - 4.
    quantidade = static_cast<int64_t>(static_cast<uint64_t>(quantidade) - static_cast<uint64_t>(x));
  }
  template <class V>
  void Fields(V& v) {
    // Names each member once for whatever visitor is passed in; a member added to the record but
    // not here would be missing from its text.
    v("uniqueCode", uniqueCode);
    v("nome", nome);
    v("quantidade", quantidade);
    v("gold", gold);
    v("ops", ops);
    v("dificuldade", dificuldade);
    v("rate", rate);
    v("autosell", autosell);
    v("tags", tags);
  }
};

const std::string& CodeOf(const Row& r) { return r.uniqueCode; }
using Cache = ListTextCache<Row, &CodeOf>;

Row Deposit(std::string code, int64_t qtd) {
  Row r;
  r.uniqueCode = std::move(code);
  r.quantidade = qtd;
  return r;
}

}  // namespace

TEST(ListTextCache, AfterEveryChangeTheTextIsTheWholeListWrittenAfresh) {
  struct Step {
    const char* what;
    std::function<void(std::vector<Row>&)> change;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The steps share one list and one cache, so each starts from what the ones before it left, and
  // their order matters.
  const std::vector<Step> steps = {
      {"nothing yet", [](auto&) {}},
      {"records come",
       [](auto& l) {
         for (int i = 0; i < 6; ++i) l.push_back(Deposit("d" + std::to_string(i), 100 + i));
       }},
      {"nothing changed", [](auto&) {}},
      {"one mined", [](auto& l) { l[2].RemoveQtd(7); }},
      {"every one mined",
       [](auto& l) {
         for (auto& r : l) r.RemoveQtd(1);
       }},
      {"rates and auto-sell",
       [](auto& l) {
         l[1].gold = UINT64_MAX;
         l[1].ops = INT32_MIN;
         l[4].autosell = true;
       }},
      {"a list member", [](auto& l) { l[0].tags.push_back("b\"c"); }},
      {"renamed past plain text",
       [](auto& l) {
         // Quotes, a backslash, a tab and a control character need escaping in JSON, and the
         // accented letter and the tick take several bytes.
         l[3].nome = "Carvão \"duro\" \\ \t\x01 ✓";
         // 0xC3 opens a two-byte UTF-8 character but a space follows, so this name is not valid
         // UTF-8.
         l[5].nome = "bad \xC3 byte";
       }},
      {"floats at their edges",
       [nan](auto& l) {
         // Comparing values is not enough to see a change of text. -0.0f equals 0.0f although its
         // sign can be written, which a later step turns on, and NaN is unequal even to itself, so
         // it would look changed at every call.
         l[0].dificuldade = -0.0f;
         l[1].dificuldade = nan;
         l[2].rate = -1e300;
         l[3].rate = 0.1;
       }},
      {"negative zero back to zero", [](auto& l) { l[0].dificuldade = 0.0f; }},
      {"integers at their edges",
       [](auto& l) {
         l[2].quantidade = INT64_MAX;
         l[3].quantidade = INT64_MIN;
         l[4].quantidade = -1;
       }},
      {"the first goes", [](auto& l) { l.erase(l.begin()); }},
      {"one in the middle goes and the next is mined",
       [](auto& l) {
         l.erase(l.begin() + 1);
         // The record mined has just moved up one place, so its old text is both out of position
         // and out of date.
         l[1].RemoveQtd(5);
       }},
      {"two apart go",
       [](auto& l) {
         // The later one goes first; erasing the front one would shift the other's index.
         l.erase(l.begin() + 2);
         l.erase(l.begin());
       }},
      {"one added at the end", [](auto& l) { l.push_back(Deposit("new", 5)); }},
      {"a record of the same code twice",
       [](auto& l) {
         l.push_back(l[0]);
         // Two records now share a code but not a quantity, so text found by code alone could be
         // the wrong one.
         l.back().quantidade = 1;
       }},
      {"order turned round", [](auto& l) { std::reverse(l.begin(), l.end()); }},
      {"a record replaced under its place", [](auto& l) { l[0] = Deposit("other", 77); }},
      {"all gone", [](auto& l) { l.clear(); }},
      {"new ones after the clear", [](auto& l) { l.push_back(Deposit("d0", 1)); }},
  };
  std::vector<Row> list;
  Cache cache;
  std::string before;
  for (const Step& step : steps) {
    step.change(list);
    const std::string whole = SerializeObjects::TextOf(list);
    EXPECT_EQ(cache.TextOf(list), whole) << step.what;
    // Changed has to follow the text, so a step that leaves the text as it was must report no
    // change. The first call counts as a change whatever it gives.
    EXPECT_EQ(cache.Changed(), whole != before || step.what == steps.front().what) << step.what;
    before = whole;
  }
}

TEST(ListTextCache, TheTextReadsBackToTheSameRecords) {
  std::vector<Row> list = {Deposit("a", 3), Deposit("b", 4)};
  list[1].nome = "Ferro ✓ \"x\"";
  Cache cache;
  // Fills the cache before the change, so the text read back below is one that was updated and not
  // one written for the first time.
  cache.TextOf(list);
  list[1].RemoveQtd(1);
  std::vector<Row> back;
  engine::json::Dropped dropped;
  ASSERT_TRUE(SerializeObjects::ReadRecords<Row>(cache.TextOf(list), dropped, [&](auto&& r) {
    back.push_back(r);
    return std::string();
  }));
  EXPECT_TRUE(dropped.empty());
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[1].nome, list[1].nome);
  EXPECT_EQ(back[1].quantidade, 3);
}
