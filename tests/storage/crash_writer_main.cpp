// Writes save moments into the store at argv[1] until it is killed. Every moment sets
// six texts and "gen" to the same generation, so a reader can tell a torn save.

#include <cstdio>
#include <string>

#include "engine/storage/PrefStore.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <store path>\n", argv[0]);
    return 2;
  }
  auto store = engine::OpenSqliteStore(argv[1]);
  // Sizes roughly like a game save: one big record, a few smaller ones.
  const size_t sizes[] = {8000, 4000, 3000, 2000, 1500, 1000};
  for (int64_t gen = store->GetInt("gen") + 1;; ++gen) {
    engine::SaveMoment moment(*store);
    const std::string mark = "gen=" + std::to_string(gen) + ";";
    for (int slot = 0; slot < 6; ++slot) {
      std::string text = mark;
      text.resize(sizes[slot], '.');
      store->SetString("slot" + std::to_string(slot), text);
    }
    store->SetInt("gen", gen);
  }
}
