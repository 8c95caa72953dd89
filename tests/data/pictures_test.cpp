// The equipment pictures the screens tint are shipped at their resource paths.

#include <gtest/gtest.h>

#include "engine/platform/Resources.h"

TEST(ShippedPictures, EveryEquipmentKindHasItsPicture) {
  engine::SetAssetsDir(FORJARIA_ASSETS_DIR);
  for (const char* path : {"Itens/Weapons/dagger", "Itens/Weapons/sword", "Itens/Armour/shield", "Itens/Tools/pickaxe"}) {
    const engine::PictureRef picture = engine::LoadPicture(path);
    ASSERT_NE(picture, nullptr) << path;
    EXPECT_EQ(picture->width, 96) << path;
    EXPECT_EQ(picture->height, 96) << path;
  }
}
