/*
 * Turns a press on an ore button into a filled copy of the description template and into the
 * player's recorded action. The button's object name is the ore code: it selects the ore's record,
 * and it is what the caption and the player's record receive. Whether crafting runs is asked once,
 * before anything changes, so both of them follow the same answer.
 */
#include "game/mining/Mining.h"

#include <string>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/l10n/MessagesTranslator.h"
#include "game/mining/GeneralText.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/rules/DefinicoesItens.h"
#include "game/session/Player.h"
#include "game/state/PlayerStats.h"
#include "game/views/ActionCaption.h"

namespace {

std::string message(int32_t n) {
  const MessagesTranslator* m = MessagesTranslator::instance.Get();
  return m ? m->GetMessage(n) : std::string();
}

// Without a player this is false, so the press counts as a free choice of action.
bool crafting() {
  const Player* p = Player::instance.Get();
  return p && (p->smithing || p->forging || p->refining);
}

}  // namespace

void Mining::OnCreate() {
  if (auto* b = Object().GetComponent<engine::Button>()) b->OnRelease([this] { Escolher(); });
}

void Mining::OnStart() { whereToSpawn = GetWorld().Find("OreDescriptionPanel"); }

void Mining::Escolher() {
  engine::World& world = GetWorld();
  const std::string code = Object().Name();
  const AtributosItens* ore = DefinicoesItens::ores().find(code);
  if (!ore) return;
  // A running crafting action stays what is shown, stored and credited offline.
  const bool keepAction = crafting();
  if (!keepAction) ActionCaption::ChooseOre(code);

  if (!whereToSpawn) whereToSpawn = world.Find("OreDescriptionPanel");  // picked before its first frame
  engine::SceneObject* where = whereToSpawn.Get();
  // Every description shown goes, also one made earlier in this frame (still there until
  // the frame ends, so a lookup by name would find it again and again).
  if (where)
    for (size_t i = 0; i < where->ChildCount(); ++i)
      if (engine::SceneObject* o = where->Child(i); o->Name() == "OreDescription") world.Destroy(*o);
  // By now the old description has been marked to go, so without a template the panel ends up
  // empty.
  if (!where || !oreDescriptionPanel) return;
  engine::SceneObject& panel = world.Instantiate(*oreDescriptionPanel, where);

  // TempoDeAcao applies the player's dexterity and its lower limit, so the panel shows this
  // player's time, not the ore's base time.
  std::string time = GeneralText(DefinicoesGerais::TempoDeAcao(ore->GetTempoFabricacao()));
  // The text is cut, not rounded: 12.3456 would show as 12.34.
  if (time.size() > 5) time.resize(5);
  for (engine::SceneObject* o : panel.Descendants()) {
    auto* t = o->GetComponent<engine::TextBase>();
    if (!t) continue;
    const std::string& n = o->Name();
    if (n == "OreType")
      t->text = ore->GetNome();
    else if (n == "OreLevel")
      t->text = std::to_string(ore->GetLevel());
    else if (n == "TimeToMine")
      t->text = time + "s";
    else if (n == "OreGold")
      t->text = std::to_string(ore->GetGold());
    else if (n == "OreExp")
      t->text = std::to_string(ore->GetExp());
    else if (n == "OreDescriptPanelCoinsText")
      t->text = message(30);
    else if (n == "OreDescriptPanelTempoText")
      t->text = message(31);
  }
  // The removal loop of the next press finds the panel by this name.
  panel.SetName("OreDescription");
  panel.MoveToLast();
  if (!keepAction) PlayerStats::stats->oQueEstavaMinerando = code;
}
