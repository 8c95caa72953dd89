// Level-up buttons made from a template, shown only while the gold handed in pays for them.

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/views/BroadCastAdd.h"
#include "game/views/LevelStatus.h"
#include "tests/support/GameFixture.h"

namespace {

// Builds a panel of seven attribute labels reading 10, lets BroadCastAdd make its buttons from a
// template, then hands it amounts of gold and reads which buttons are shown. The template is
// assigned before the panel enters the world, so the component has it when the first step runs. A
// step also follows each new amount, since visibility is read after it.
TEST_F(GameFixture, BroadCastAddShowsAButtonExactlyAtItsPrice) {
  auto panel = engine::SceneObject::Create("Panel");
  for (const char* scene : {"OfflineTime", "OfflineEfficiency", "Forca", "Destreza", "Ganancia", "Sorte", "Descoberta"})
    panel->CreateChild(scene).AddComponent<engine::Text>().text = "10";
  auto button = engine::SceneObject::Create("Button");
  button->AddComponent<engine::Button>();
  button->AddComponent<LevelStatus>();
  button->CreateChild("Price").AddComponent<engine::Text>();
  auto& buttons = panel->CreateChild("Buttons").AddComponent<BroadCastAdd>();
  buttons.buttonTemplate = button;
  game.world.AddObject(panel);
  game.world.Step(0.02);

  engine::SceneObject* single = game.world.Find("AddForca");
  engine::SceneObject* ten = game.world.Find("AddForcaX10");
  // Stops here if either button was not made, before the pointers are used.
  ASSERT_TRUE(single && ten);
  EXPECT_EQ(single->Tag(), "forca");
  EXPECT_EQ(single->GetComponentInTree<engine::Text>()->text, "100");
  // More than ten times 100: the ten-step price is not the single price multiplied.
  EXPECT_EQ(ten->GetComponentInTree<engine::Text>()->text, "3228");

  const uint64_t price = DefinicoesGerais::GoldForPointUp(10);
  buttons.SendGoldQtd(price);
  game.world.Step(0.02);
  EXPECT_TRUE(single->Shown());
  EXPECT_FALSE(ten->Shown());
  // One gold short, 99 against 100, is enough to hide the button.
  buttons.SendGoldQtd(price - 1);
  game.world.Step(0.02);
  EXPECT_FALSE(single->Shown());
  single->SetShown(true);  // while the amount does not change, visibility is left alone
  game.world.Step(0.02);
  EXPECT_TRUE(single->Shown());
}

}  // namespace
