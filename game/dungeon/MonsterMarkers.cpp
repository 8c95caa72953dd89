/*
 * Marks monsters outside the camera's view at the screen's edge. Each update walks all monsters,
 * converts their offset from the view's centre to screen pixels, and reuses numbered child objects
 * as markers, making new ones only when needed.
 */
#include "game/dungeon/MonsterMarkers.h"

#include <algorithm>
#include <string>

#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/dungeon/ControleMob.h"

namespace {
constexpr float kScreenW = 540, kScreenH = 960;
}

void MonsterMarkers::OnUpdate() {
  engine::Camera* cam = camera.Get();
  if (!cam) return;
  const engine::Vec2 centre = cam->Center();
  // The floor keeps the division below from meeting zero.
  const float halfH = cam->halfHeight > 1e-6f ? cam->halfHeight : 1e-6f;
  const float halfW = halfH * kScreenW / kScreenH;
  // Pixels per world unit: a halfHeight of 5 gives 960 / 10 = 96, and halfW is 2.8125.
  const float pixels = kScreenH / (2 * halfH);
  engine::SceneObject& self = Object();
  int n = 0;
  for (engine::SceneObject* root : GetWorld().Roots())
    for (ControleMob* mob : root->GetComponentsInTree<ControleMob>()) {
      if (mob->Object().PendingDestroy()) continue;
      const engine::Vec2 d = mob->Object().Position() - centre;
      if (std::abs(d.x) < halfW + margin && std::abs(d.y) < halfH + margin) continue;
      const std::string name = "MonsterMarker" + std::to_string(n);
      engine::SceneObject* marker = self.FindChild(name);
      if (!marker) {
        marker = &self.CreateChild(name);
        marker->AddComponent<engine::UiRect>();
        auto& img = marker->AddComponent<engine::Image>();
        img.picture = picture;
        img.preserveAspect = true;
        img.blocksPointer = false;
      }
      const float x = std::clamp(kScreenW / 2 + d.x * pixels - size.x / 2, 4.0f, kScreenW - 4 - size.x);
      // Screen y grows downwards, hence the minus. At 96 pixels per unit, an offset of (4, 1)
      // gives x = 626, held to 480, and y = 356. The band must be at least a marker high, as
      // std::clamp needs ordered bounds.
      const float y = std::clamp(kScreenH / 2 - d.y * pixels - size.y / 2, top, bottom - size.y);
      marker->GetComponent<engine::UiRect>()->SetBox(x, y, size.x, size.y);
      marker->GetComponent<engine::Image>()->flipX = d.x < 0;
      marker->SetShown(true);
      ++n;
    }
  // Names are handed out from 0 without gaps, so the first missing one ends the search.
  for (int i = n; engine::SceneObject* spare = self.FindChild("MonsterMarker" + std::to_string(i)); ++i)
    spare->SetShown(false);
  shown_ = n;
}
