// The hero: movement and facing, health, blocking, the special attack and the off hand.

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/World.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Sprite.h"
#include "game/dungeon/CombateStats.h"
#include "game/dungeon/ControleStatus.h"
#include "game/dungeon/ControleVida.h"
#include "game/dungeon/Defender.h"
#include "game/dungeon/Equipamento.h"
#include "game/dungeon/EspecialBehaviour.h"
#include "game/dungeon/Mao2.h"
#include "game/dungeon/MovePlayer.h"
#include "game/dungeon/PlayerAtaques.h"

namespace {

using engine::SceneObject;
using engine::Vec2;

// Exercises the hero by building a small scene, feeding it input and stepping the world by hand,
// then reading the results back. The facing, the life and the block flag live in static
// CombateStats, which outlives a world, so the fixture resets it before building anything. Tests
// act through key events, through direct calls to trigger and collision handlers, or through the
// CombateStats setters. Where a component reacts in its update, a step must come between the
// action and the check.
class Hero : public ::testing::Test {
 protected:
  void SetUp() override {
    CombateStats::Reset();
    hero = &world.CreateObject("Player");
    sprite = &hero->AddComponent<engine::Sprite>();
    anim = &hero->AddComponent<engine::Animator>();
    auto& rb = hero->AddComponent<engine::Rigidbody2D>();
    rb.gravityScale = 0;
    SceneObject& ui = world.CreateObject("Joystick");
    stick = &ui.AddComponent<engine::Joystick>();
    move = &hero->AddComponent<MovePlayer>();
    hand = &hero->CreateChild("Mao1");
    hand->localPosition = {0.2f, 0};
    attacks = &hand->AddComponent<PlayerAtaques>();
    SceneObject& sword = hand->CreateChild("Excalibur");
    swordAnim = &sword.AddComponent<engine::Animator>();
    // One step starts the components, so a test finds them ready for input.
    world.Step(0.02);
  }
  engine::World world;
  SceneObject* hero = nullptr;
  SceneObject* hand = nullptr;
  engine::Sprite* sprite = nullptr;
  engine::Animator* anim = nullptr;
  engine::Animator* swordAnim = nullptr;
  engine::Joystick* stick = nullptr;
  MovePlayer* move = nullptr;
  PlayerAtaques* attacks = nullptr;
};

TEST_F(Hero, FullLeftForASecondWalksTenUnitsAndTurnsAround) {
  const Vec2 start = hero->Position();
  world.KeyEvent(engine::Key::Left, true);
  for (int i = 0; i < 50; ++i) world.Step(0.02);  // 50 physics steps
  // 50 steps of 0.02 s make one second, so ten units means a speed of 10 units a second at full
  // input.
  EXPECT_NEAR(hero->Position().x, start.x - 10, 1e-3f);
  EXPECT_NEAR(hero->Position().y, start.y, 1e-5f);
  EXPECT_TRUE(sprite->flipX);
  EXPECT_EQ(CombateStats::GetDirecao(), -1.0f);
  EXPECT_EQ(anim->GetFloat("Speed"), 1.0f);
  // The hand changes sides with the facing: its x of 0.2 from SetUp becomes -0.2.
  EXPECT_EQ(hand->localPosition, (Vec2{-0.2f, 0}));
  EXPECT_TRUE(attacks->Turned());
  world.KeyEvent(engine::Key::Left, false);
  world.Advance(0.5);
  EXPECT_EQ(CombateStats::GetDirecao(), -1.0f) << "letting go keeps the facing";
  EXPECT_TRUE(sprite->flipX);
  EXPECT_EQ(anim->GetFloat("Speed"), 0.0f);
  world.KeyEvent(engine::Key::D, true);
  world.Advance(0.1);
  EXPECT_FALSE(sprite->flipX);
  EXPECT_EQ(hand->localPosition, (Vec2{0.2f, 0}));
  EXPECT_FALSE(attacks->Turned());
}

TEST_F(Hero, HealthBarHitsAndBlocks) {
  SceneObject& bar = world.CreateObject("Bar");
  bar.AddComponent<ControleVida>();
  SceneObject& area = hero->CreateChild("AreaDano");
  auto& status = area.AddComponent<ControleStatus>();
  SceneObject& shield = hero->CreateChild("Escudo");
  auto& defender = shield.AddComponent<Defender>();
  world.Step(0.02);
  // Calls the handler directly, so no colliders or physics steps are needed. The returned
  // reference lets a test ask afterwards whether the attack was marked for destruction.
  const auto hit = [&](const char* name) {
    SceneObject& shot = world.CreateObject(name);
    status.OnTriggerEnter({shot});
    return engine::ObjectRef(shot);
  };
  // Each hit takes 0.1, so nine of them bring a full life of 1 down to 0.1.
  for (int i = 0; i < 9; ++i) hit("AtaqueMob(Clone)");
  EXPECT_NEAR(CombateStats::GetVida(), 0.1f, 1e-6f);
  // The bar picks up the new life only when the world steps.
  world.Step(0.02);
  EXPECT_NEAR(bar.localScale.x, 0.1f, 1e-6f);
  // The bar's x is the life minus 1: 0.1 - 1 = -0.9.
  EXPECT_NEAR(bar.localPosition.x, -0.9f, 1e-6f);
  EXPECT_EQ(bar.localPosition.y, 0.845f);
  hit("AtaqueMob(Clone)");
  EXPECT_EQ(CombateStats::GetVida(), 1.0f) << "the tenth hit refills the bar";
  // Here a hit would take life below zero, 0.05 - 0.1, and the refill must still give exactly 1.
  CombateStats::SetVida(0.05f);
  hit("AtaqueMob(Clone)");
  EXPECT_EQ(CombateStats::GetVida(), 1.0f);
  // Values above 1 are clamped to a full life.
  CombateStats::SetVida(1.5f);
  EXPECT_EQ(CombateStats::GetVida(), 1.0f);
  EXPECT_FALSE(hit("Pedra").Get()->PendingDestroy()) << "not an attack";
  EXPECT_EQ(CombateStats::GetVida(), 1.0f);

  // A collision on the shield raises the flag, and the next attack spends it. One block therefore
  // covers one hit: the attack after it costs 0.1 again and is destroyed.
  defender.OnCollision({});
  EXPECT_TRUE(CombateStats::GetDefendeu());
  engine::ObjectRef blocked = hit("AtaqueMob(Clone)");
  EXPECT_FALSE(CombateStats::GetDefendeu());
  EXPECT_EQ(CombateStats::GetVida(), 1.0f);
  EXPECT_FALSE(blocked->PendingDestroy()) << "a blocked attack is left alone";
  engine::ObjectRef next = hit("AtaqueMob(Clone)");
  EXPECT_NEAR(CombateStats::GetVida(), 0.9f, 1e-6f);
  EXPECT_TRUE(next->PendingDestroy());
}

TEST_F(Hero, SpecialFiredFacingLeftFliesLeftForTwoSeconds) {
  // The facing is set before firing, since it decides both the side the shot appears on and the
  // way it flies.
  CombateStats::SetDirecao(-1);
  auto shotTemplate = SceneObject::Create("AtaqueEspecial");
  shotTemplate->AddComponent<engine::Rigidbody2D>().gravityScale = 0;
  shotTemplate->AddComponent<engine::CircleCollider2D>().radius = 0.3f;
  shotTemplate->AddComponent<EspecialBehaviour>();
  hero->localPosition = {3, 1};
  SceneObject* shot = attacks->UsarEspecial(*shotTemplate);
  EXPECT_TRUE(swordAnim->IsTriggerSet("Especial"));
  // The shot starts 1.5 units from the hero on the side faced: 3 - 1.5 = 1.5, at the same height.
  EXPECT_EQ(shot->Position(), (Vec2{1.5f, 1}));
  // The reference turns false once the shot is destroyed, while the plain pointer may be used only
  // as long as the shot lives.
  engine::ObjectRef ref = shot;
  world.Step(0.02);
  for (int i = 0; i < 50; ++i) world.Step(0.02);
  // One second at 10 units a second leads from 1.5 to -8.5. The tolerance of 0.25 covers the extra
  // first step, worth 0.2 units.
  EXPECT_NEAR(shot->Position().x, 1.5f - 10.0f, 0.25f);
  EXPECT_NEAR(shot->GetComponent<engine::Rigidbody2D>()->Velocity().x, -10.0f, 1e-4f);
  // 0.02 + 1 + 0.9 s is 1.92 s of life, just short of the limit; the next 0.2 s passes it.
  world.Advance(0.9);
  EXPECT_TRUE(ref) << "before its 2 seconds";
  world.Advance(0.2);
  EXPECT_FALSE(ref);
  // One that hits something goes at once.
  SceneObject& wall = world.CreateObject("Wall");
  // The second shot starts at x 1.5 again and covers about 3 units in 0.3 s, enough to meet the
  // wall at -1. That is far below 2 seconds, so its end comes from the hit and not from its age.
  wall.localPosition = {-1, 1};
  wall.AddComponent<engine::BoxCollider2D>();
  engine::ObjectRef second = attacks->UsarEspecial(*shotTemplate);
  world.Advance(0.3);
  EXPECT_FALSE(second);
}

TEST_F(Hero, OffHandSwapsAndHidesItselfAfterASecondAndAHalf) {
  SceneObject& offHand = hero->CreateChild("Mao2");
  offHand.AddComponent<Mao2>();
  // Hidden to begin with, so that showing it later is a real change that places the hand and
  // starts its wait.
  offHand.SetShown(false);
  SceneObject& slot = world.CreateObject("Skill2");
  auto& equip = hero->AddComponent<Equipamento>();
  equip.mao2 = offHand;
  equip.skill2 = slot;
  for (const char* n : {"EscudoSkill", "BroquelSkill"}) equip.skills.push_back(SceneObject::Create(n));
  for (const char* n : {"Escudo", "Broquel"}) equip.escudos.push_back(SceneObject::Create(n));
  world.Step(0.02);
  // A name matches when it is part of an object's name. With no match the result is 0, the same as
  // a match at the first place, so a caller cannot tell the two apart.
  EXPECT_EQ(Equipamento::FindIndexObjeto(equip.skills, "Broquel"), 1u);
  EXPECT_EQ(Equipamento::FindIndexObjeto(equip.skills, "Skill"), 1u) << "the last that matches";
  EXPECT_EQ(Equipamento::FindIndexObjeto(equip.skills, "Lanca"), 0u);

  equip.Equip2Mao("Broquel");
  world.Step(0.02);
  ASSERT_NE(offHand.FindChild("Broquel"), nullptr);
  ASSERT_NE(slot.FindChild("BroquelSkillBtn"), nullptr);
  equip.Equip2Mao("Lanca");  // no template of that name: the first of each list
  world.Step(0.02);
  EXPECT_EQ(CombateStats::Get2Mao(), "Lanca");
  EXPECT_EQ(offHand.FindChild("Broquel"), nullptr);
  EXPECT_EQ(slot.FindChild("BroquelSkillBtn"), nullptr);
  EXPECT_EQ(offHand.ChildCount(), 1u);
  // The copies take the requested name even when they come from the fallback template.
  EXPECT_NE(offHand.FindChild("Lanca"), nullptr);
  EXPECT_NE(slot.FindChild("LancaSkillBtn"), nullptr);

  CombateStats::SetDirecao(-1);
  offHand.SetShown(true);
  // No step lies between showing and this check: the hand takes its side as it is shown.
  EXPECT_EQ(offHand.localPosition, (Vec2{-0.5f, 0}));
  world.Advance(0.5);
  CombateStats::SetDirecao(1);
  world.Advance(0.1);
  EXPECT_EQ(offHand.localPosition, (Vec2{0.5f, 0})) << "follows the facing while raised";
  // 0.5 + 0.1 + 0.8 = 1.4 s since it was shown, still under 1.5; the next 0.2 s makes 1.6 and
  // hides it.
  world.Advance(0.8);
  EXPECT_TRUE(offHand.Shown());
  world.Advance(0.2);
  EXPECT_FALSE(offHand.Shown());
}

}  // namespace
