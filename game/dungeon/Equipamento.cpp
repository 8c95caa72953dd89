/*
 * Exchanges the off-hand item and its skill button, using the name in CombateStats to find the old
 * pair and storing the new one for the next swap.
 */
#include "game/dungeon/Equipamento.h"

#include "engine/scene/World.h"
#include "game/dungeon/CombateStats.h"

size_t Equipamento::FindIndexObjeto(const std::vector<std::shared_ptr<engine::SceneObject>>& l,
                                    const std::string& str) {
  // Starting at 0 means "no match" and "match at 0" look alike, and an empty list also gives 0, so
  // callers check for emptiness before indexing.
  size_t found = 0;
  for (size_t i = 0; i < l.size(); ++i)
    if (l[i] && l[i]->Name().find(str) != std::string::npos) found = i;
  return found;
}

void Equipamento::Equip2Mao(const std::string& str) {
  engine::World& world = GetWorld();
  const std::string old = CombateStats::Get2Mao();
  if (engine::SceneObject* hand = mao2.Get())
    for (engine::SceneObject* o : hand->Descendants(false))
      if (o != hand && o->Name() == old) world.Destroy(*o);
  // Removed at the end of the frame, so the copy made below is not found instead.
  for (engine::SceneObject* root : world.Roots())
    for (engine::SceneObject* o : root->Descendants(false))
      if (o->Name() == old + "SkillBtn" && !o->PendingDestroy()) {
        world.Destroy(*o);
        break;
      }
  // Must follow the removal, which searches by the old name. The copies are then renamed to the
  // exact names the next swap will look for.
  CombateStats::Set2Mao(str);
  if (!skills.empty())
    if (engine::SceneObject* at = skill2.Get())
      world.Instantiate(*skills[FindIndexObjeto(skills, str)], at).SetName(str + "SkillBtn");
  if (!escudos.empty())
    if (engine::SceneObject* hand = mao2.Get())
      world.Instantiate(*escudos[FindIndexObjeto(escudos, str)], hand).SetName(str);
}
