/*
 * Keeps the buttons under this object in step with the player's discovered count. Starting, being
 * shown again and a changed count all lead to the same pass over the ore codes, which removes
 * buttons beyond the count and renames or creates the others. The pass can be repeated at will,
 * because a button whose label is found is reused.
 */
#include "game/mining/SpawnOres.h"

#include <string>

#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/mining/Mining.h"
#include "game/rules/DefinicoesItens.h"
#include "game/state/PlayerStats.h"

void SpawnOres::OnStart() {
  oresDescobertos = PlayerStats::stats->oresDescobertos;
  CheckOresDescobertos();
}

void SpawnOres::OnShow() {
  // Before the start there is nothing to refresh; OnStart makes the first pass itself.
  if (IsStarted()) CheckOresDescobertos();
}

void SpawnOres::OnUpdate() {
  const PlayerStats* stats = PlayerStats::stats.Get();
  if (!stats || stats->oresDescobertos == oresDescobertos) return;
  // Taken anew, so the list is brought up to date once per change, not every frame.
  oresDescobertos = stats->oresDescobertos;
  CheckOresDescobertos();
}

void SpawnOres::CheckOresDescobertos() {
  const int32_t discovered = PlayerStats::stats->oresDescobertos;
  const auto& ores = DefinicoesItens::ores();
  for (int32_t i = 0; i < static_cast<int32_t>(ores.size()); ++i) {
    const std::string code = "M" + std::to_string(i);
    // The count is the highest index shown, so 2 keeps M0, M1 and M2.
    if (discovered < i) {
      // Only this list's own buttons: deposit panels are named by ore code too.
      if (engine::SceneObject* button = Object().FindChild(code)) GetWorld().Destroy(*button);
    } else if (const AtributosItens* ore = ores.find(code)) {
      InstantiateNewOres(ore->GetNome(), code);
    }
  }
}

void SpawnOres::InstantiateNewOres(const std::string& name, const std::string& fullOreCode) {
  const std::string textName = fullOreCode + "Text";
  bool found = false;
  // Labels already marked for destruction are passed over; counting one would leave the ore
  // without a button once the frame ends.
  for (engine::SceneObject* o : Object().Descendants())
    if (o->Name() == textName && !o->PendingDestroy())
      if (auto* t = o->GetComponent<engine::TextBase>()) {
        t->text = name;  // a change of language renames the buttons in place
        found = true;
      }
  if (found || !oreClickable) return;
  engine::SceneObject& button = GetWorld().Instantiate(*oreClickable, &Object());
  engine::Random& random = GetWorld().GetRandom();
  const Mining* parts = button.GetComponent<Mining>();
  if (engine::Image* img = parts ? parts->picture.Get() : nullptr) {
    const float r = random.Range(0.0f, 1.0f);
    const float g = random.Range(0.0f, 1.0f);
    const float b = random.Range(0.0f, 1.0f);
    img->color = {r, g, b, 1};
  }
  if (engine::TextBase* t = parts ? parts->label.Get() : nullptr) {
    t->Object().SetName(textName);
    t->text = name;
  }
  // This name is what FindChild looks for on removal and what Mining reads as its ore code.
  button.SetName(fullOreCode);
}
