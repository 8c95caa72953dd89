// The item pictures the screens tint are shipped at their resource paths, each rendered
// from the SVG source beside it.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/Resources.h"

// LoadPicture takes the path without an extension; the SVG check adds .svg to the same path, so
// both must share folder and base name.
TEST(ShippedPictures, EveryItemKindHasItsPicture) {
  engine::SetAssetsDir(FORJARIA_ASSETS_DIR);
  for (const char* path : {"Itens/Weapons/dagger", "Itens/Weapons/sword", "Itens/Armour/shield", "Itens/Tools/pickaxe",
                           "Itens/Ores/nugget", "Itens/Bars/ingot"}) {
    const engine::PictureRef picture = engine::LoadPicture(path);
    // Fatal, because the size checks below dereference the picture; the first one missing ends the
    // test.
    ASSERT_NE(picture, nullptr) << path;
    EXPECT_EQ(picture->width, 96) << path;
    EXPECT_EQ(picture->height, 96) << path;
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(FORJARIA_ASSETS_DIR) / (std::string(path) + ".svg")))
        << path << ": its SVG source is missing";
  }
}

TEST(ShippedPictures, EverySvgSourceIsRendered) {
  int sources = 0;
  for (const char* folder : {"Itens", "Panels"}) {
    const std::filesystem::path root = std::filesystem::path(FORJARIA_ASSETS_DIR) / folder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      // Folders and the PNGs themselves are passed over here.
      if (entry.path().extension() != ".svg") continue;
      ++sources;
      std::filesystem::path png = entry.path();
      png.replace_extension(".png");
      EXPECT_TRUE(std::filesystem::exists(png)) << entry.path() << " has no PNG: run scripts/render-pictures";
    }
  }
  // Without this, an asset tree holding no SVG at all would pass, since the loop would have
  // checked nothing.
  EXPECT_GT(sources, 0);
}
