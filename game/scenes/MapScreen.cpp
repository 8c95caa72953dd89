// The island map screen: the map in a window onto the world, with the maximum-islands label
// and the centre button in a strip above it, and the four camera arrows and the way into the
// dungeon in a strip below it, so that no control covers a cell of the map.

#include <memory>
#include <string>

#include "engine/platform/Resources.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/WorldWindow.h"
#include "game/dungeon/DungeonLanguage.h"
#include "game/l10n/LabelIndex.h"
#include "game/map/CadeadoClick.h"
#include "game/map/CreateMap.h"
#include "game/map/Direcional.h"
#include "game/map/Ilhas.h"
#include "game/map/MapCentre.h"
#include "game/map/StatsManager.h"
#include "game/scenes/Screens.h"
#include "game/services/SceneLoader.h"
#include "game/views/SceneKit.h"

namespace {

using engine::SceneObject;

constexpr float kPixelsPerCell = 100;
constexpr engine::Color kSea{0.13f, 0.33f, 0.52f, 1};
constexpr int kSeaCells = 12;  // the grid reaches this many cells from the base each way
// The holder's bands, in pixels from its top: the strip above the map, the map, the strip below.
constexpr float kTopStripH = 56, kMapH = 420, kBottomY = kTopStripH + kMapH;

// A template: a sprite of one cell with its key string.
std::shared_ptr<SceneObject> tile(const char* name, const char* tag, const char* picture, float size = 1,
                                  int order = 0) {
  auto t = SceneObject::Create(name);
  t->SetTag(tag);
  auto& s = t->AddComponent<engine::Sprite>();
  s.picture = engine::LoadPicture(picture);
  s.size = {size, size};
  s.order = order;
  return t;
}

std::shared_ptr<SceneObject> island(const char* name, const char* tag, const char* picture) {
  auto t = tile(name, tag, picture);
  t->AddComponent<Ilhas>();
  return t;
}

Direcional& arrow(SceneObject& holder, const char* name, const char* picture, engine::Rect box) {
  SceneObject& plate =
      kit::Panel(holder, std::string(name) + "Fundo", box, engine::Color{0.85f, 0.87f, 0.92f, 0.9f}, box.w / 2);
  SceneObject& a = plate.CreateChild(name);
  a.AddComponent<engine::UiRect>().Fill(10);
  auto& img = a.AddComponent<engine::Image>();
  img.picture = engine::LoadPicture(picture);
  img.color = {0, 0, 0, 1};
  img.preserveAspect = true;
  return a.AddComponent<Direcional>();
}

}  // namespace

void BuildMapScreen(ScreenContext& ctx, SceneObject& holder) {
  // The world part: the sea, seen by the map's camera, with the map at the origin.
  SceneObject& view = holder.CreateChild("MapView");
  view.AddComponent<engine::UiRect>().SetRow(kTopStripH, kMapH);
  auto& window = view.AddComponent<engine::WorldWindow>();
  SceneObject& cameraObject = view.CreateChild("Main Camera");
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  camera.halfHeight = kMapH / (2 * kPixelsPerCell);
  camera.background = kSea;
  window.camera = &camera;

  // The sea's grid, one cell per unit, under everything the map places.
  SceneObject& sea = view.CreateChild("Mar");
  const engine::PictureRef wave = engine::LoadPicture("Map/sea");
  for (int y = -kSeaCells; y <= kSeaCells; ++y)
    for (int x = -kSeaCells; x <= kSeaCells; ++x) {
      SceneObject& cell = sea.CreateChild("MarCelula");
      cell.localPosition = {static_cast<float>(x), static_cast<float>(y)};
      auto& s = cell.AddComponent<engine::Sprite>();
      s.picture = wave;
      s.order = -1;
    }

  SceneObject& mapObject = view.CreateChild("Map");
  auto& map = mapObject.AddComponent<CreateMap>();
  map.fechadura = tile("Cadeado", "cadeado", "Map/lock", 0.9f);
  map.fechadura->AddComponent<CadeadoClick>();
  map.basePermanenteObj = island("Base", "base", "Map/base");
  map.tiposIlhas = {island("IlhaGrama", "grama", "Map/island_grass"), island("IlhaAreia", "areia", "Map/island_sand"),
                    island("IlhaAgua", "agua", "Map/island_water")};
  map.tiposObjetos = {tile("Arvore", "arvore", "Map/tree", 0.55f, 1), tile("Pedra", "pedra", "Map/rock", 0.45f, 1)};

  // Above the map: the maximum-islands label and the centre button.
  SceneObject& top = kit::Panel(holder, "MapTopBar", {12, 6, 250, 44}, kit::kPanelDark, 12);
  ctx.labels.Bind(kit::Label(top, "QtdIlhasMaxCaption", {12, 0, 170, 44}, "", 20, kit::kTextDim, engine::HAlign::Left),
                  LabelIndex::MapMaxIslands);
  auto& count = kit::Label(top, "QtdIlhasMax", {180, 0, 60, 44}, "", 24, kit::kAccent, engine::HAlign::Right);
  count.bold = true;
  auto& stats = holder.AddComponent<StatsManager>();
  stats.qtdIlhasMax = &count;

  engine::Button& centre =
      ctx.labels.Button(holder, "MapCentreButton", {348, 6, 180, 44}, LabelIndex::MapCentre, kit::kButton, 20).button;
  auto& centring = centre.Object().AddComponent<MapCentre>();
  centring.mainCamera = cameraObject;
  centring.map = &map;

  // Below the map: the arrows, as a pad, and the dungeon's door.
  const float padY = kBottomY + 12;
  centring.arrows = {&arrow(holder, "SetaEsquerdo", "Map/arrow_left", {12, padY, 56, 56}),
                     &arrow(holder, "SetaCima", "Map/arrow_up", {76, padY, 56, 56}),
                     &arrow(holder, "SetaBaixo", "Map/arrow_down", {140, padY, 56, 56}),
                     &arrow(holder, "SetaDireito", "Map/arrow_right", {204, padY, 56, 56})};

  engine::Button& explore =
      ctx.labels.Button(holder, "Explore", {300, padY - 2, 228, 60}, LabelIndex::MapExplore, kit::kAccent, 26).button;
  explore.Object().AddComponent<SceneLoader>();
  // The dungeon speaks the language the player chose here, kept as a device setting.
  ctx.root.CreateChild("DungeonLanguage").AddComponent<RememberLanguage>();
}
