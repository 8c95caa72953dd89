// The dungeon: a side view with parallax layers, the hero with its sword and off hand,
// the monsters' spawn point, and the controls over it (joystick, skills, the way back).

#include "game/scenes/DungeonScene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Sprite.h"
#include "game/dungeon/CombateStats.h"
#include "game/dungeon/ControleMob.h"
#include "game/dungeon/ControleStatus.h"
#include "game/dungeon/ControleVida.h"
#include "game/dungeon/ControleVidaMob.h"
#include "game/dungeon/Defender.h"
#include "game/dungeon/Destroy.h"
#include "game/dungeon/DungeonLanguage.h"
#include "game/dungeon/Equipamento.h"
#include "game/dungeon/EspecialBehaviour.h"
#include "game/dungeon/FollowPlayer.h"
#include "game/dungeon/KillCount.h"
#include "game/dungeon/Mao2.h"
#include "game/dungeon/MonsterMarkers.h"
#include "game/dungeon/MovePlayer.h"
#include "game/dungeon/Parallax.h"
#include "game/dungeon/PlayerAtaques.h"
#include "game/dungeon/SpawnMobs.h"
#include "game/l10n/LabelIndex.h"
#include "game/services/SceneLoader.h"
#include "game/session/SoundCues.h"
#include "game/sound/GameSounds.h"
#include "game/views/SceneKit.h"

namespace {

using engine::SceneObject;
using engine::Vec2;
using Ptr = std::shared_ptr<SceneObject>;

// The floor the fight walks on, seen from the side: every figure's feet stay between its
// front edge (kFloorY) and the foot of the back wall (kBackY), and it is drawn over all of
// that band, so wherever a figure goes it stands on it. World units.
constexpr float kFloorY = -3.2f, kBackY = 0.8f, kLeftX = -12, kRightX = 40;
// Collision layers: only feet meet the floor's front and back edges, so that attacks,
// flying at body height, pass over them.
constexpr uint16_t kFeetLayer = 2, kEdgeLayer = 4;
// Half the view's height. Its half width (7.03 on the 540 x 960 screen) holds the monsters'
// chase and throwing range (6) with the monster itself.
constexpr float kViewHalfHeight = 12.5f;

// Drawing order: figures nearer the front (lower feet) over those behind; attacks over the
// figures, health bars over everything in the world.
constexpr int kFigureOrder = 1000, kAttackOrder = 90000, kBarOrder = 100000, kHeroBarOrder = 200000;

// The figures: square pictures, and where the drawn feet are below the picture's centre.
constexpr float kHeroSize = 2.2f, kHeroFeet = -1.03f, kHeroFeetRadius = 0.5f;
constexpr float kMonsterSize = 1.7f, kMonsterFeet = -0.66f, kMonsterFeetRadius = 0.55f;

engine::Sprite& sprite(SceneObject& o, const char* picture, Vec2 size, int order) {
  auto& s = o.AddComponent<engine::Sprite>();
  if (picture) s.picture = engine::LoadPicture(picture);
  s.size = size;
  s.order = order;
  return s;
}

engine::AnimationClip clip(const char* name, std::initializer_list<const char*> frames, float fps, bool loop) {
  engine::AnimationClip c{name, {}, fps, loop};
  for (const char* f : frames) c.frames.push_back(engine::LoadPicture(f));
  return c;
}

engine::Rigidbody2D& floating(SceneObject& o) {
  auto& rb = o.AddComponent<engine::Rigidbody2D>();
  rb.gravityScale = 0;
  rb.fixedRotation = true;
  return rb;
}

// What a figure stands on: a circle whose lowest point is the drawn feet, and a shadow there.
void feet(SceneObject& o, float feetY, float radius, float shadowWidth) {
  auto& c = o.AddComponent<engine::CircleCollider2D>();
  c.radius = radius;
  c.offset = {0, feetY + radius};
  c.category = kFeetLayer;
  SceneObject& shade = o.CreateChild("Sombra");
  shade.localPosition = {0, feetY};
  auto& s = sprite(shade, nullptr, {shadowWidth, shadowWidth * 0.28f}, 1);
  s.shape = engine::SpriteShape::Circle;
  s.color = {0, 0, 0, 0.35f};
}

// Draws a figure (its picture and what it holds) over the figures behind it, by where its
// feet are: the floor is seen from the side, so lower on the floor is nearer.
class DepthOrder : public engine::Cloneable<DepthOrder> {
 public:
  float feetY = 0;
  void OnUpdate() override {
    SceneObject& self = Object();
    const int order = kFigureOrder + 4 * static_cast<int>(std::lround((kBackY - self.Position().y - feetY) * 20));
    for (SceneObject* o : self.Descendants(false)) {
      auto* s = o->GetComponent<engine::Sprite>();
      if (!s || o->Name() == "Sombra" || o->Name().find("VidaMob") != std::string::npos) continue;
      s->order = o == &self ? order : order + 1;  // the sword and the shield over their bearer
    }
  }
};

// Keeps the hero's feet on the floor. The hero's body is kinematic, so that nothing pushes
// it (it walks by displacement); a kinematic body does not meet walls, so the arena's
// bounds hold it here instead, after each step of its walk.
class KeepOnFloor : public engine::Cloneable<KeepOnFloor> {
 public:
  void OnFixedUpdate() override {
    engine::Vec2& p = Object().localPosition;
    const float r = kHeroFeetRadius;
    p.x = std::clamp(p.x, kLeftX + r, kRightX - r);
    p.y = std::clamp(p.y, kFloorY - kHeroFeet, kBackY - 2 * r - kHeroFeet);
  }
};

// A round UI button with a picture on it.
SceneObject& iconButton(SceneObject& parent, const std::string& name, engine::Rect box, engine::Color color,
                        const char* picture) {
  SceneObject& b = kit::Panel(parent, name, box, color, box.w / 2);
  SceneObject& icon = b.CreateChild(name + "Icon");
  icon.AddComponent<engine::UiRect>().Fill(box.w * 0.18f);
  auto& img = icon.AddComponent<engine::Image>();
  img.picture = engine::LoadPicture(picture);
  img.preserveAspect = true;
  img.blocksPointer = false;
  return b;
}

// Pressed and released over it: runs act.
class ClickAction : public engine::Cloneable<ClickAction> {
 public:
  std::function<void(engine::World&)> act;
  bool ReceivesPointer() const override { return true; }
  void OnPointerDown(const engine::PointerEvent&) override { pressed_ = true; }
  void OnPointerUp(const engine::PointerEvent& ev) override {
    const bool click = pressed_ && ev.over;
    pressed_ = false;
    if (click && act) act(GetWorld());
  }

 private:
  bool pressed_ = false;
};

// Shows the off-hand holder; its Mao2 hides it again.
std::function<void(engine::World&)> raiseOffHand(SceneObject& offHand) {
  return [hand = engine::ObjectRef(offHand)](engine::World&) {
    if (SceneObject* h = hand.Get()) h->SetShown(true);
  };
}

// Holds the projectile template for the button and the Space key, and the hand that fires it.
class SpecialAttack : public engine::Cloneable<SpecialAttack> {
 public:
  Ptr ataque;
  engine::Ref<PlayerAtaques> hand;
  void Fire() {
    if (PlayerAtaques* attacks = hand.Get(); attacks && ataque) attacks->UsarEspecial(*ataque);
  }
  void RemapRefs(const engine::CloneMap& map) override { hand.Remap(map); }
};

// Space fires the special attack, Shift raises the off hand; Esc (a phone's back button)
// goes back to the game, as the "Main" control does.
class DungeonKeys : public engine::Cloneable<DungeonKeys> {
 public:
  engine::Ref<SpecialAttack> special;
  std::function<void(engine::World&)> raiseOffHand;
  void OnKey(engine::Key key, bool down) override {
    if (!down) return;
    if (key == engine::Key::Space)
      if (SpecialAttack* s = special.Get()) s->Fire();
    if (key == engine::Key::Shift && raiseOffHand) raiseOffHand(GetWorld());
    if (key == engine::Key::Escape) GetWorld().LoadScene(SceneLoader::TargetFor("Main"));
  }
  void RemapRefs(const engine::CloneMap& map) override { special.Remap(map); }
};

// Marks the off-hand choice in use.
class ChoiceMark : public engine::Cloneable<ChoiceMark> {
 public:
  std::string item;
  void OnUpdate() override {
    if (auto* img = Object().GetComponent<engine::Image>())
      img->color = CombateStats::Get2Mao() == item ? kit::kAccent : kit::kPanelDark;
  }
};

// Puts the off hand the last visit used back in place.
class EquipAtStart : public engine::Cloneable<EquipAtStart> {
 public:
  void OnStart() override {
    if (auto* e = Object().GetComponent<Equipamento>()) e->Equip2Mao(CombateStats::Get2Mao());
  }
};

Ptr offHandItem(const char* name, const char* picture, float size, bool round) {
  Ptr t = SceneObject::Create(name);
  sprite(*t, picture, {size, size}, 4);
  if (round) {
    t->AddComponent<engine::CircleCollider2D>().radius = size * 0.45f;
  } else {
    t->AddComponent<engine::BoxCollider2D>().size = {0.3f, size};
  }
  t->AddComponent<Defender>();
  return t;
}

Ptr skillButton(const char* name, const char* picture, const std::function<void(engine::World&)>& raise) {
  Ptr t = SceneObject::Create(name);
  t->AddComponent<engine::UiRect>().Fill();
  auto& img = t->AddComponent<engine::Image>();
  img.color = kit::kButton;
  img.cornerRadius = 50;
  SceneObject& icon = t->CreateChild(std::string(name) + "Icon");
  icon.AddComponent<engine::UiRect>().Fill(18);
  auto& pic = icon.AddComponent<engine::Image>();
  pic.picture = engine::LoadPicture(picture);
  pic.preserveAspect = true;
  pic.blocksPointer = false;
  t->AddComponent<ClickAction>().act = raise;
  return t;
}

// A health bar's two pieces in bar: name + "Fundo" behind, name + "Barra" (returned) filled,
// 2 units wide before bar's own scale.
SceneObject& healthBar(SceneObject& bar, const std::string& name, Vec2 backSize, float fillHeight, int order,
                       engine::Color back, engine::Color fill) {
  SceneObject& behind = bar.CreateChild(name + "Fundo");
  behind.localPosition = {0, 0.845f};
  sprite(behind, nullptr, backSize, order).color = back;
  SceneObject& filled = bar.CreateChild(name + "Barra");
  filled.localPosition = {0, 0.845f};
  sprite(filled, nullptr, {2, fillHeight}, order + 1).color = fill;
  return filled;
}

Ptr monsterTemplate() {
  Ptr attack = SceneObject::Create("AtaqueMob");
  sprite(*attack, "Dungeon/bone", {0.65f, 0.65f}, kAttackOrder);
  attack->AddComponent<engine::Rigidbody2D>().gravityScale = 0;
  attack->AddComponent<engine::CircleCollider2D>().radius = 0.22f;
  // A thrown bone flies for three seconds, then its flight's end removes it.
  auto& flight = attack->AddComponent<engine::Animator>();
  flight.clips = {clip("voo", {"Dungeon/bone"}, 1.0f / 3, false)};
  attack->AddComponent<Destroy>().atEndOfClip = "voo";

  Ptr m = SceneObject::Create("Monster");
  sprite(*m, "Dungeon/monster0", {kMonsterSize, kMonsterSize}, kFigureOrder);
  m->AddComponent<DepthOrder>().feetY = kMonsterFeet;
  auto& anim = m->AddComponent<engine::Animator>();
  anim.clips = {clip("parado", {"Dungeon/monster0"}, 1, true),
                clip("andando", {"Dungeon/monster0", "Dungeon/monster1"}, 4, true)};
  anim.rules = {engine::AnimationRule{"andando", "speed", engine::AnimationRule::When::Greater, 0.5f}};
  floating(*m);
  feet(*m, kMonsterFeet, kMonsterFeetRadius, 1.3f);
  auto& area = m->AddComponent<engine::BoxCollider2D>();
  area.isTrigger = true;  // the whole body: attacks enter it at any height
  area.size = {1.3f, 1.5f};
  m->AddComponent<ControleMob>().ataque = attack;
  // Over the head, narrower than two monsters' feet can come together, so that each bar
  // stays apart from its neighbour's with its dark frame around it.
  SceneObject& bar = m->CreateChild("VidaMob");
  bar.localPosition = {0, 1.12f - 0.845f};
  bar.localScale = {0.42f, 1};
  healthBar(bar, "VidaMob", {2.2f, 0.28f}, 0.16f, kBarOrder, {0.1f, 0.1f, 0.14f, 1}, {0.86f, 0.2f, 0.22f, 1})
      .AddComponent<ControleVidaMob>();
  return m;
}

void buildBackground(SceneObject& root, SceneObject& camera) {
  struct Layer {
    const char* name;
    const char* picture;
    float effect;
    Vec2 start;
    int order;
  };
  for (const Layer& l : {Layer{"FundoLonge", "Dungeon/bg_far", 0.9f, {7.2f, 3.5f}, -20},
                         Layer{"FundoPerto", "Dungeon/bg_near", 0.5f, {0, 3.5f}, -10}}) {
    SceneObject& layer = root.CreateChild(l.name);
    auto& p = layer.AddComponent<Parallax>();
    p.parentPosition = camera;
    p.posIncial = l.start;
    p.parallaxEffect = l.effect;
    if (l.effect > 0.8f) {  // one moon, far away: it hardly moves
      SceneObject& moon = layer.CreateChild("Lua");
      moon.localPosition = {-3, 5.1f};
      sprite(moon, "Dungeon/moon", {2, 2}, l.order + 1);
    }
    // The layers move with the view in height, so they cover it from its top down to
    // below the lowest the floor's back edge comes on screen.
    for (int i = -6; i <= 5; ++i) {
      SceneObject& t = layer.CreateChild(std::string(l.name) + std::to_string(i + 6));
      t.localPosition = {static_cast<float>(i) * 7.5f, 1.5f};
      sprite(t, l.picture, {7.5f, 15}, l.order);
    }
  }
  // The floor, drawn over the whole band the feet keep to (rows of flagstones, darker
  // towards the back wall), its front ledge and the earth below it.
  SceneObject& floor = root.CreateChild("Chao");
  SceneObject& earth = floor.CreateChild("Terra");
  earth.localPosition = {14, kFloorY - 10.9f};
  sprite(earth, nullptr, {90, 20}, -5).color = {0.24f, 0.2f, 0.17f, 1};
  const int rows = static_cast<int>(kBackY - kFloorY);
  for (int row = 0; row < rows; ++row) {
    const float shade = 1.0f - 0.09f * static_cast<float>(row);
    for (int i = 0; i < 20; ++i) {
      SceneObject& t = floor.CreateChild("ChaoTile" + std::to_string(row) + "_" + std::to_string(i));
      t.localPosition = {kLeftX - 10 + static_cast<float>(i) * 4 + (row % 2 ? 2.0f : 0.0f),
                         kFloorY + 0.5f + static_cast<float>(row)};
      sprite(t, "Dungeon/floor", {4, 1}, -5).color = {shade, shade, shade, 1};
    }
  }
  SceneObject& ledge = floor.CreateChild("ChaoBorda");
  ledge.localPosition = {14, kFloorY - 0.45f};
  sprite(ledge, nullptr, {90, 0.9f}, -5).color = {0.33f, 0.27f, 0.22f, 1};
  SceneObject& foot = floor.CreateChild("RodapeParede");
  foot.localPosition = {14, kBackY - 0.1f};
  sprite(foot, nullptr, {90, 0.2f}, -4).color = {0.1f, 0.09f, 0.12f, 0.8f};
  // Past the side walls there is only wall, as far as the view reaches.
  for (float x : {kLeftX - 10, kRightX + 10}) {
    SceneObject& w = floor.CreateChild(x < 0 ? "MuroEsquerdo" : "MuroDireito");
    w.localPosition = {x, 0};
    sprite(w, nullptr, {20, 40}, -4).color = {0.2f, 0.17f, 0.15f, 1};
    SceneObject& edge = w.CreateChild("Aresta");
    edge.localPosition = {x < 0 ? 9.85f : -9.85f, 0};
    sprite(edge, nullptr, {0.3f, 40}, -3).color = {0.11f, 0.13f, 0.19f, 1};
  }
  // The floor's front and back edges hold feet only; the side walls hold everything.
  struct Wall {
    const char* name;
    Vec2 at, size;
    bool feetOnly;
  };
  for (const Wall& w :
       {Wall{"Piso", {14, kFloorY - 0.5f}, {60, 1}, true}, Wall{"Teto", {14, kBackY + 0.5f}, {60, 1}, true},
        Wall{"ParedeEsquerda", {kLeftX - 0.5f, 0}, {1, 30}, false},
        Wall{"ParedeDireita", {kRightX + 0.5f, 0}, {1, 30}, false}}) {
    SceneObject& o = root.CreateChild(w.name);
    o.localPosition = w.at;
    auto& c = o.AddComponent<engine::BoxCollider2D>();
    c.size = w.size;
    if (w.feetOnly) {
      c.category = kEdgeLayer;
      c.mask = kFeetLayer;
    }
  }
}

// The hero and the holders of its hands.
struct Hero {
  SceneObject& body;
  PlayerAtaques& hand;
  SceneObject& offHand;
};

Hero buildHero(SceneObject& root) {
  SceneObject& hero = root.CreateChild("Player");
  hero.localPosition = {0, kFloorY + 1.6f - kHeroFeet};
  sprite(hero, "Dungeon/hero_idle0", {kHeroSize, kHeroSize}, kFigureOrder);
  hero.AddComponent<DepthOrder>().feetY = kHeroFeet;
  auto& anim = hero.AddComponent<engine::Animator>();
  anim.clips = {
      clip("parado", {"Dungeon/hero_idle0", "Dungeon/hero_idle1"}, 2, true),
      clip("andando", {"Dungeon/hero_walk0", "Dungeon/hero_walk1", "Dungeon/hero_walk2", "Dungeon/hero_walk3"}, 10,
           true)};
  anim.rules = {engine::AnimationRule{"andando", "Speed", engine::AnimationRule::When::Greater, 0.01f}};
  // Monsters bump into the hero and stop there; nothing shoves it.
  floating(hero).type = engine::BodyType::Kinematic;
  feet(hero, kHeroFeet, kHeroFeetRadius, 1.2f);
  auto& move = hero.AddComponent<MovePlayer>();
  move.animacao = &anim;
  hero.AddComponent<KeepOnFloor>();

  SceneObject& hand = hero.CreateChild("Mao1");
  hand.localPosition = {0.2f, 0};
  auto& attacks = hand.AddComponent<PlayerAtaques>();
  attacks.hero = hero;
  SceneObject& sword = hand.CreateChild("Excalibur");
  sword.localPosition = {0.45f, -0.15f};
  sprite(sword, "Dungeon/sword", {1.5f, 1.5f}, 4);
  auto& swing = sword.AddComponent<engine::Animator>();
  swing.clips = {clip("pronta", {"Dungeon/sword"}, 1, true),
                 clip("especial", {"Dungeon/sword_swing0", "Dungeon/sword_swing1", "Dungeon/sword_swing2"}, 12, false)};
  swing.rules = {engine::AnimationRule{"especial", "Especial", engine::AnimationRule::When::Trigger, 0}};

  SceneObject& offHand = hero.CreateChild("Mao2");
  offHand.localPosition = {0.5f, 0};
  offHand.AddComponent<Mao2>();
  offHand.SetShown(false);

  SceneObject& hitArea = hero.CreateChild("AreaDano");
  auto& area = hitArea.AddComponent<engine::BoxCollider2D>();
  area.isTrigger = true;
  area.size = {1.0f, 1.9f};
  area.offset = {0, -0.05f};
  hitArea.AddComponent<ControleStatus>();
  return {hero, attacks, offHand};
}

void buildHealthBar(SceneObject& camera) {
  // Top left, under the banner: 194 x 18 pixels at the view's scale.
  SceneObject& bar = camera.CreateChild("VidaHeroi");
  bar.localScale = {2.4f, 1.6f};
  bar.localPosition = {-3.98f, 10.16f - 0.845f * 1.6f};
  healthBar(bar, "VidaHeroi", {2.1f, 0.3f}, 0.2f, kHeroBarOrder, {0.08f, 0.09f, 0.12f, 1}, {0.3f, 0.82f, 0.36f, 1})
      .AddComponent<ControleVida>();
}

void buildControls(engine::World& world, SceneObject& root, const Hero& heroParts, SceneObject& camera) {
  SceneObject& hero = heroParts.body;
  const std::function<void(engine::World&)> raise = raiseOffHand(heroParts.offHand);
  SceneObject& ui = root.CreateChild("DungeonUI");
  ui.AddComponent<engine::UiRect>().Fill();
  auto& keys = ui.AddComponent<DungeonKeys>();
  keys.raiseOffHand = raise;

  // Under the controls, so that they stay on top of a marker.
  SceneObject& markers = ui.CreateChild("MonsterMarkers");
  markers.AddComponent<engine::UiRect>().Fill();
  auto& marking = markers.AddComponent<MonsterMarkers>();
  marking.camera = camera.GetComponent<engine::Camera>();
  marking.picture = engine::LoadPicture("Dungeon/marker");

  engine::Button& back = kit::ButtonWithText(ui, "Main", {300, 62, 228, 56},
                                             DungeonLanguage::Label(world, LabelIndex::DungeonBack), kit::kPanel, 20);
  back.Object().AddComponent<SceneLoader>();

  SceneObject& tally = kit::Panel(ui, "KillCount", {20, 112, 150, 36}, {0.08f, 0.09f, 0.12f, 0.75f}, 10);
  tally.GetComponent<engine::Image>()->blocksPointer = false;
  auto& kills = kit::Label(tally, "KillCountText", {12, 0, 130, 36}, "", 20, kit::kText, engine::HAlign::Left);
  auto& count = tally.AddComponent<KillCount>();
  count.text = &kills;
  count.label = LabelIndex::DungeonKills;

  SceneObject& base = kit::Panel(ui, "Joystick", {36, 720, 190, 190}, {0.85f, 0.87f, 0.92f, 0.28f}, 95);
  auto& stick = base.AddComponent<engine::Joystick>();
  stick.radius = 70;
  SceneObject& knob = kit::Panel(base, "JoystickKnob", {59, 59, 72, 72}, {0.93f, 0.95f, 0.98f, 0.85f}, 36);
  knob.GetComponent<engine::Image>()->blocksPointer = false;
  stick.handle = knob;
  hero.GetComponent<MovePlayer>()->joystick = &stick;

  SceneObject& special = iconButton(ui, "Especial", {400, 790, 124, 124}, kit::kAccent, "Dungeon/icon_special");
  auto& click = special.AddComponent<ClickAction>();
  auto& shot = special.AddComponent<SpecialAttack>();
  shot.hand = &heroParts.hand;
  click.act = [s = engine::Ref<SpecialAttack>(&shot)](engine::World&) {
    if (SpecialAttack* a = s.Get()) a->Fire();
  };
  keys.special = &shot;
  shot.ataque = SceneObject::Create("AtaqueEspecial");
  sprite(*shot.ataque, "Dungeon/special", {1.2f, 1.2f}, kAttackOrder);
  shot.ataque->AddComponent<engine::Rigidbody2D>().gravityScale = 0;
  shot.ataque->AddComponent<engine::CircleCollider2D>().radius = 0.4f;
  shot.ataque->AddComponent<EspecialBehaviour>();

  auto& equip = hero.AddComponent<Equipamento>();
  SceneObject& slot = ui.CreateChild("Skill2Slot");
  slot.AddComponent<engine::UiRect>().SetBox(286, 810, 100, 100);

  struct Choice {
    const char* name;
    const char* item;
    const char* picture;
    float x;
  };
  for (const Choice& c : {Choice{"EscolhaEscudo", "Escudo", "Dungeon/shield", 290},
                          Choice{"EscolhaBroquel", "Broquel", "Dungeon/buckler", 360}}) {
    SceneObject& b = iconButton(ui, c.name, {c.x, 726, 62, 62}, kit::kPanelDark, c.picture);
    b.AddComponent<ChoiceMark>().item = c.item;
    std::string item = c.item;
    b.AddComponent<ClickAction>().act = [item, e = engine::Ref<Equipamento>(&equip)](engine::World&) {
      if (Equipamento* q = e.Get()) q->Equip2Mao(item);
    };
  }

  equip.mao2 = heroParts.offHand;
  equip.mao1 = heroParts.hand.Object();
  equip.skill2 = slot;
  equip.skill1 = special;
  equip.skills = {skillButton("EscudoSkill", "Dungeon/shield", raise),
                  skillButton("BroquelSkill", "Dungeon/buckler", raise)};
  equip.escudos = {offHandItem("Escudo", "Dungeon/shield", 1.3f, false),
                   offHandItem("Broquel", "Dungeon/buckler", 1.0f, true)};
  hero.AddComponent<EquipAtStart>();
  (void)camera;
}

}  // namespace

void BuildDungeonScene(engine::World& world, SceneObject& root) {
  // Monsters left alive on an earlier visit are gone with their scene.
  SpawnMobs::quantidadeMobsTela = 0;
  SpawnMobs::abatidos = 0;

  SceneObject& camera = root.CreateChild("Main Camera");
  auto& cam = camera.AddComponent<engine::Camera>();
  cam.halfHeight = kViewHalfHeight;
  cam.background = {0.09f, 0.08f, 0.13f, 1};
  camera.AddComponent<FollowPlayer>();
  buildHealthBar(camera);

  buildBackground(root, camera);
  const Hero hero = buildHero(root);
  camera.GetComponent<FollowPlayer>()->player = hero.body;

  SceneObject& spawn = root.CreateChild("SpawnPoint");
  spawn.localPosition = {9, kFloorY + 2 - kMonsterFeet};
  spawn.AddComponent<SpawnMobs>().mobs = monsterTemplate();

  buildControls(world, root, hero, camera);
  root.CreateChild("SoundCues").AddComponent<SoundCues>().music = game_sounds::kDungeonMusic;
}

void RegisterDungeonScenes(engine::World& world) { world.RegisterScene("Dungeon", BuildDungeonScene); }
