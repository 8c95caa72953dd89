// The ore-names holder and the equipment pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/Resources.h"
#include "engine/scene/World.h"
#include "game/rules/JsonReference.h"
#include "game/rules/ResourcesLoader.h"
#include "tests/storage/TempFolder.h"
#include "tests/support/GameFixture.h"

namespace {

// Checks the single registered holder of ore names and the picture found for an equipment kind.
// The holder test adds a rival object to a running world and steps one frame to see it removed.
// The picture test writes small image files into a temporary folder, points the engine's assets
// folder there, and loads by kind or by path.
TEST(JsonReference, TheFirstHolderStaysRegisteredAndASecondRemovesItsObject) {
  GameWorld game;
  JsonReference* first = JsonReference::instance.Get();
  ASSERT_NE(first, nullptr);
  // The getter hands out the field itself, not a copy.
  EXPECT_EQ(&first->getOresJsonReference(), &first->oresJson);

  auto other = engine::SceneObject::Create("OtherData");
  other->AddComponent<JsonReference>().oresJson = "{}";
  game.world.AddObject(other);
  EXPECT_EQ(JsonReference::instance.Get(), first);
  EXPECT_NE(game.world.Find("OtherData"), nullptr);  // until the end of the frame
  game.world.Step(0.02);
  EXPECT_EQ(game.world.Find("OtherData"), nullptr);
  EXPECT_NE(game.world.Find("GameData"), nullptr);
  EXPECT_EQ(JsonReference::instance.Get(), first);
}

// Writes the 24 bytes a PNG starts with, enough for the engine to know its size.
void writePng(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  const unsigned char head[24] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13,
                                  'I',  'H', 'D', 'R', 0,    0,    0,    16,   0, 0, 0, 16};
  // Binary mode keeps the line-end bytes unchanged, and the temporary stream closes at the end of
  // this statement, so the file is complete before it is loaded.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(head), sizeof head);
}

TEST(ResourcesLoader, EachEquipmentKindHasItsPicturePath) {
  if (std::getenv("FORJARIA_ASSETS")) GTEST_SKIP() << "FORJARIA_ASSETS overrides the assets folder";
  const TempFolder folder;
  const std::filesystem::path& dir = folder.path();
  for (const char* p :
       {"Itens/Weapons/dagger", "Itens/Weapons/sword", "Itens/Armour/shield", "Itens/Tools/pickaxe", "Itens/Other/gem"})
    writePng(dir / (std::string(p) + ".png"));
  // The assets folder is engine-wide state, so the last line of the test puts the configured one
  // back.
  engine::SetAssetsDir(dir);
  // The first four names are kinds mapped to a fixed path; the last is already a path and is used
  // as it stands.
  const struct {
    const char* tipo;
    const char* path;
  } rows[] = {
      {"Adaga", "Itens/Weapons/dagger"}, {"Espada", "Itens/Weapons/sword"},      {"Escudo", "Itens/Armour/shield"},
      {"Tool", "Itens/Tools/pickaxe"},   {"Itens/Other/gem", "Itens/Other/gem"},
  };
  for (const auto& r : rows) {
    const engine::PictureRef picture = ResourcesLoader::LoadResources(r.tipo);
    ASSERT_NE(picture, nullptr) << r.tipo;
    EXPECT_EQ(picture->path, r.path);
    EXPECT_EQ(picture->width, 16);
  }
  // No picture belongs to this kind here, and the result is null rather than a placeholder.
  EXPECT_EQ(ResourcesLoader::LoadResources("Minerio"), nullptr);
  EXPECT_EQ(ResourcesLoader::LoadResources("../rules-pictures/Itens/Tools/pickaxe"), nullptr);
  engine::SetAssetsDir(FORJARIA_ASSETS_DIR);
}

}  // namespace
