// The list wrapper's text written straight from records is the text of the wrapper.
#include "game/state/SerializeObjects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/Log.h"

namespace {

struct Item {
  std::string nome;
  int64_t quantidade = 0;
  float peso = 0;
  template <class V>
  void Fields(V& v) {
    v("nome", nome), v("quantidade", quantidade), v("peso", peso);
  }
};

TEST(SerializeObjects, TextOfRecordsIsTheWrappersText) {
  engine::log::SetStderr(false);
  const std::vector<std::vector<Item>> lists = {
      {},
      {{"Bronze Dagger +2", 3, 1.5f}},
      {{"quote \" back \\ slash / tab \t", -9, 0.1f}, {"Níquel", 1, -0.0f}, {"bad \xff byte", 2, NAN}, {"", 0, 0}},
  };
  for (const auto& list : lists) {
    SerializeObjects wrapper;
    wrapper.Serialize(list);
    const std::string want = engine::json::ToText(wrapper);
    EXPECT_EQ(SerializeObjects::TextOf(list), want);
    // The same through a projection, as a map's entries are written.
    std::vector<std::pair<int, Item>> entries;
    for (const Item& item : list) entries.emplace_back(0, item);
    EXPECT_EQ(SerializeObjects::TextOf(entries, [](const auto& e) -> const Item& { return e.second; }), want);
  }
  engine::log::SetStderr(true);
}

}  // namespace
