#pragma once
// The island map: a grid around a permanent base; locks on free cells next to land, which
// turn into random islands when pressed; islands sink after a while and the locks follow.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/state/SlotMap.h"

class CreateMap : public engine::Cloneable<CreateMap> {
 public:
  // Templates (objects outside the scene), shared by copies of the map.
  std::shared_ptr<engine::SceneObject> fechadura;
  std::shared_ptr<engine::SceneObject> basePermanenteObj;
  std::vector<std::shared_ptr<engine::SceneObject>> tiposIlhas;
  std::vector<std::shared_ptr<engine::SceneObject>> tiposObjetos;

  /// Every base, island and lock on the map, by name (slots reused as the rules' map does).
  SlotMap<engine::Vec2> posicoesIlhas;
  /// Every decoration ever placed; never shrinks.
  std::map<std::string, engine::Vec2> posicoesObjetos;
  int32_t qtdCadeados = 0;

  /// Rings the cell at centro with locks on its free sides.
  void ImprimirLock(engine::Vec2 centro);
  /// Opens the lock obj: an island takes its cell.
  void CreateIland(engine::SceneObject& obj);
  /// The island obj has sunk: lonely locks go and land is ringed again.
  void RemoveIland(engine::SceneObject& obj);
  /// The four neighbour offsets, in order: right, left, up, down.
  static std::vector<engine::Vec2> PosicoesCad();
  /// The base island placed at the start; null before.
  engine::SceneObject* Base() const { return base_.Get(); }
  /// An island kind in [0, kinds).
  int32_t RandomSelectIlha();
  /// In [0, 2 x decoration kinds): below the number of kinds picks that decoration.
  int32_t RandomSelectObjects();

  void OnCreate() override;
  void OnStart() override;

 private:
  /// key + the first free number from the map's size on.
  std::string NameFor(const std::string& key) const;
  engine::SceneObject& Place(const engine::SceneObject& tmpl, engine::Vec2 at, engine::SceneObject& parent);
  bool Occupied(engine::Vec2 p) const;

  engine::ObjectRef base_;
};
