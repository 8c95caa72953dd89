#include "backends/sdl/DirtyAreas.h"

#include <gtest/gtest.h>

namespace engine::sdl {
namespace {

const Rect kA{0, 0, 10, 10}, kB{100, 0, 10, 10}, kC{0, 100, 10, 10};

TEST(ChangedAreas, SameItemsChangeNothing) {
  EXPECT_TRUE(ChangedAreas({{1, kA}, {2, kB}}, {{1, kA}, {2, kB}}).empty());
}

TEST(ChangedAreas, AChangedItemGivesItsOldAndNewBoxes) {
  const auto moved = ChangedAreas({{1, kA}, {2, kB}}, {{1, kA}, {2, kC}});
  EXPECT_EQ(moved, (std::vector<Rect>{kB, kC}));
  const auto recoloured = ChangedAreas({{1, kA}, {2, kB}}, {{1, kA}, {3, kB}});
  EXPECT_EQ(recoloured, (std::vector<Rect>{kB, kB}));
}

TEST(ChangedAreas, ItemsThatComeOrGoGiveWhatLiesBetweenTheCommonEnds) {
  // B went: the start (A) and the end (C) are the same.
  EXPECT_EQ(ChangedAreas({{1, kA}, {2, kB}, {3, kC}}, {{1, kA}, {3, kC}}), (std::vector<Rect>{kB}));
  // D came between A and C.
  const Rect kD{50, 50, 5, 5};
  EXPECT_EQ(ChangedAreas({{1, kA}, {3, kC}}, {{1, kA}, {4, kD}, {3, kC}}), (std::vector<Rect>{kD}));
  // Swapped order with a removal: everything between counts.
  EXPECT_EQ(ChangedAreas({{1, kA}, {2, kB}, {3, kC}}, {{2, kB}, {1, kA}}).size(), 5u);
}

TEST(MergeAreas, JoinsNeighboursAndCapsTheCount) {
  std::vector<Rect> areas{{0, 0, 10, 10}, {12, 0, 10, 10}, {200, 200, 10, 10}};
  MergeAreas(areas, 6);
  EXPECT_EQ(areas, (std::vector<Rect>{{0, 0, 22, 10}, {200, 200, 10, 10}}));
  MergeAreas(areas, 1);
  EXPECT_EQ(areas, (std::vector<Rect>{{0, 0, 210, 210}}));
  EXPECT_FLOAT_EQ(AreaOf(areas), 210 * 210);
}

}  // namespace
}  // namespace engine::sdl
