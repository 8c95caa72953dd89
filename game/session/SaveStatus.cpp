/*
 * Builds and updates the on-screen line that tells the player why the game is not being saved.
 * Each update compares the store's current problem with the one last shown, and only a change
 * rewrites the text and shows or hides the line. The wording comes from static functions that need
 * no live component, which lets the save panel use NotReplacedLine for its own status.
 */
#include "game/session/SaveStatus.h"

#include <utility>

#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/PlayerStats.h"

namespace {

// The store's reasons, as the player reads them in Portuguese.
const std::pair<const char*, const char*> kPortuguese[] = {
    {"no space left on the disk", "sem espaço no disco"},
    {"the store is read-only", "o arquivo do jogo é somente leitura"},
    {"the disk reported an error", "o disco informou um erro"},
    {"another program holds the store locked", "outro programa bloqueou o arquivo do jogo"},
    {"the store may not be written", "o arquivo do jogo não pode ser gravado"},
    {"the store file is damaged", "o arquivo do jogo está danificado"},
    {"the save was interrupted", "o salvamento foi interrompido"},
    {"a write failed", "uma gravação falhou"},
};

// The reason as said in Portuguese; one the table lacks (SQLite's own words) stays as it is.
std::string portuguese(const std::string& problem) {
  // The match is on the exact text, so a reason worded differently in the store would reach the
  // Portuguese line in English.
  for (const auto& [en, pt] : kPortuguese)
    if (problem == en) return pt;
  return problem;
}

}  // namespace

SaveStatus& SaveStatus::Build(engine::SceneObject& parent, engine::Rect box) {
  engine::SceneObject& line = parent.CreateChild("SaveProblem");
  line.AddComponent<engine::UiRect>().SetBox(box.x, box.y, box.w, box.h);
  auto& back = line.AddComponent<engine::Image>();
  back.color = {0.55f, 0.12f, 0.10f, 0.96f};
  back.cornerRadius = 6;
  engine::SceneObject& words = line.CreateChild("SaveProblemText");
  // The words sit 8 in from both sides: in a box 400 wide they start at 8 and are 384 wide.
  words.AddComponent<engine::UiRect>().SetBox(8, 0, box.w - 16, box.h);
  auto& text = words.AddComponent<engine::Text>();
  text.fontSize = 15;
  text.bold = true;
  text.color = {1, 0.96f, 0.92f, 1};
  SaveStatus& status = line.AddComponent<SaveStatus>();
  status.label = words;
  // Hidden agrees with the empty shown_ of a new component: while there is no problem, OnUpdate
  // finds no change and leaves the line alone.
  line.SetShown(false);
  return status;
}

std::string SaveStatus::LineFor(const std::string& problem, const std::string& language) {
  // An empty problem means the store saves, so the line has no text in either language.
  if (problem.empty()) return "";
  // Only "pt_br" selects Portuguese; any other language code gets the English line.
  if (language != "pt_br") return "Not saved: " + problem + ". The game tries again at the next save.";
  return "Não foi salvo: " + portuguese(problem) + ". O jogo tenta de novo no próximo salvamento.";
}

// Has no case for an empty problem, unlike LineFor: it is meant to be called once keeping the
// backup has failed.
std::string SaveStatus::NotReplacedLine(const std::string& problem, const std::string& language) {
  if (language != "pt_br")
    return "Nothing was replaced: the game in play could not be kept as a backup (" + problem + ").";
  return "Nada foi substituído: o jogo atual não pôde ser guardado como cópia (" + portuguese(problem) + ").";
}

void SaveStatus::OnUpdate() {
  const std::string& problem = GetWorld().Store().SaveProblem();
  // Most frames end here, so the text is built once for each change of problem and not once a
  // frame.
  if (problem == shown_) return;
  shown_ = problem;
  const PlayerStats* stats = PlayerStats::stats.Get();
  // English stands in while there is no player record to name a language.
  if (engine::SceneObject* words = label.Get())
    if (auto* t = words->GetComponent<engine::TextBase>()) t->text = LineFor(problem, stats ? stats->language : "en");
  // An empty problem hides the line again, which is how it goes away after a save succeeds.
  Object().SetShown(!problem.empty());
}

void SaveStatus::RemapRefs(const engine::CloneMap& map) { label.Remap(map); }
