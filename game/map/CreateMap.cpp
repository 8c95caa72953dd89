/*
 * Grows and shrinks a grid of islands around a base, with posicoesIlhas as the record of which
 * cells are taken. OnCreate subscribes to the two map messages and OnStart places the base with
 * its first locks. From then on CreateIland swaps a lock for an island, and RemoveIland tidies up
 * after a lost one. Objects are matched to their entries by name, and "cadeado" or "agua" in a
 * name marks a lock or water, so the template tags matter.
 */
#include "game/map/CreateMap.h"

#include <any>

#include "engine/scene/World.h"
#include "game/rules/Messages.h"

namespace {

// Being squared, this means cells closer than about 0.00001 units.
constexpr float kSameCell = 9.99999944e-11f;  // squared distance below which two cells are one

bool contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

float sqrDistance(engine::Vec2 a, engine::Vec2 b) {
  const engine::Vec2 d = a - b;
  return d.x * d.x + d.y * d.y;
}

}  // namespace

std::vector<engine::Vec2> CreateMap::PosicoesCad() { return {{1, 0}, {-1, 0}, {0, 1}, {0, -1}}; }

void CreateMap::OnCreate() {
  engine::Listen(*this, msg::CreateIland, [this](const engine::ObjectRef* island) {
    if (engine::SceneObject* o = island ? island->Get() : nullptr) CreateIland(*o);
  });
  engine::Listen(*this, msg::RemoveIland, [this](const engine::ObjectRef* island) {
    if (engine::SceneObject* o = island ? island->Get() : nullptr) RemoveIland(*o);
  });
}

void CreateMap::OnStart() {
  if (!basePermanenteObj) return;
  engine::SceneObject& base = GetWorld().Instantiate(*basePermanenteObj, &Object(), Object().Position(), 0);
  base.SetName("basePermanente");
  base_ = base;
  posicoesIlhas.insert(base.Name(), base.Position());
  ImprimirLock(base.Position());
}

// With five entries, key + "5" is tried first, then "6". Removals lower the size, so a number may
// still be in use and has to be checked.
std::string CreateMap::NameFor(const std::string& key) const {
  const size_t n = posicoesIlhas.size();
  for (size_t u = 0;; ++u) {
    std::string name = key + std::to_string(n + u);
    if (!posicoesIlhas.contains(name)) return name;
  }
}

engine::SceneObject& CreateMap::Place(const engine::SceneObject& tmpl, engine::Vec2 at, engine::SceneObject& parent) {
  return GetWorld().Instantiate(tmpl, &parent, at, 0);
}

bool CreateMap::Occupied(engine::Vec2 p) const {
  for (const auto& [name, q] : posicoesIlhas)
    if (sqrDistance(p, q) < kSameCell) return true;
  return false;
}

void CreateMap::ImprimirLock(engine::Vec2 centro) {
  if (!fechadura) return;
  for (engine::Vec2 offset : PosicoesCad()) {
    const engine::Vec2 p = centro + offset;
    if (Occupied(p)) continue;
    engine::SceneObject& lock = Place(*fechadura, p, Object());
    lock.SetName(NameFor(fechadura->Tag()));
    // Inserted at once, so the next side's NameFor already sees this name as taken.
    posicoesIlhas.insert(lock.Name(), p);
    ++qtdCadeados;
  }
}

int32_t CreateMap::RandomSelectIlha() {
  return GetWorld().GetRandom().Range(0, static_cast<int32_t>(tiposIlhas.size()));
}

int32_t CreateMap::RandomSelectObjects() {
  // With three kinds the draw is 0 to 5: 0 to 2 place a decoration, 3 to 5 leave the island bare.
  return GetWorld().GetRandom().Range(0, 2 * static_cast<int32_t>(tiposObjetos.size()));
}

void CreateMap::CreateIland(engine::SceneObject& obj) {
  const engine::Vec2* at = posicoesIlhas.find(obj.Name());
  // An object without an entry is not on the map and is ignored; with no island kinds the lock
  // stays closed.
  if (!at || tiposIlhas.empty()) return;
  // Copied before the erase, because at points to the entry about to go.
  const engine::Vec2 p = *at;
  posicoesIlhas.erase(obj.Name());
  GetWorld().Destroy(obj);
  --qtdCadeados;

  const engine::SceneObject& kind = *tiposIlhas[static_cast<size_t>(RandomSelectIlha())];
  engine::SceneObject& island = Place(kind, p, Object());
  island.SetName(NameFor(kind.Tag()));
  posicoesIlhas.insert(island.Name(), p);
  if (contains(kind.Tag(), "agua")) return;  // water gets no locks and no decoration

  ImprimirLock(p);
  const int32_t d = RandomSelectObjects();
  if (d < static_cast<int32_t>(tiposObjetos.size())) {
    const engine::SceneObject& deco = *tiposObjetos[static_cast<size_t>(d)];
    engine::SceneObject& placed = Place(deco, p, island);
    placed.SetName(deco.Tag() + std::to_string(posicoesObjetos.size()));
    posicoesObjetos[placed.Name()] = p;
  }
}

void CreateMap::RemoveIland(engine::SceneObject& obj) {
  // The entry goes first so that the cell counts as free below. Take a base at (0,0) whose only
  // island, at (1,0), sinks: the locks at (2,0), (1,1) and (1,-1) lose their last neighbour and
  // go, then ringing the base puts a lock on (1,0). The island object itself is not destroyed
  // here.
  posicoesIlhas.erase(obj.Name());
  const auto offsets = PosicoesCad();
  std::vector<std::string> lonely;
  for (const auto& [name, q] : posicoesIlhas) {
    if (!contains(name, "cadeado")) continue;
    bool neighbour = false;
    for (const auto& [other, r] : posicoesIlhas) {
      // Only locks are passed over, so water still keeps a lock in place although it is never
      // ringed itself.
      if (contains(other, "cadeado")) continue;
      for (engine::Vec2 off : offsets)
        if (r.x == q.x + off.x && r.y == q.y + off.y) neighbour = true;  // exact, as stored
    }
    // Names are collected now and erased later, so the map doesn't change while it is being
    // walked.
    if (!neighbour) lonely.push_back(name);
  }
  for (const std::string& name : lonely) {
    posicoesIlhas.erase(name);
    for (size_t i = 0; i < Object().ChildCount(); ++i) {
      engine::SceneObject* c = Object().Child(i);
      // Names can be reused, so a child already awaiting destruction is passed over in favour of
      // the live one.
      if (c->Name() == name && !c->PendingDestroy()) {
        GetWorld().Destroy(*c);
        break;
      }
    }
    --qtdCadeados;
  }
  // Ringing adds entries: take the land (and the base) first, in the map's order.
  std::vector<engine::Vec2> land;
  for (const auto& [name, q] : posicoesIlhas)
    if (!contains(name, "cadeado") && !contains(name, "agua")) land.push_back(q);
  for (engine::Vec2 q : land) ImprimirLock(q);
}
