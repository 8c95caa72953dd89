// Driver commands for the save as text: `export FILE` writes the stored game as one line,
// `import FILE` checks a save text whole and, when it is good, replaces the game with it,
// the game in play kept as a backup first (no confirmation: the driver confirms by itself).

#include <fstream>
#include <sstream>

#include "app/commands/GameCommands.h"
#include "backends/headless/Args.h"
#include "backends/headless/Driver.h"
#include "engine/scene/World.h"
#include "game/session/AutoSave.h"
#include "game/session/Backups.h"
#include "game/session/ReplaceGame.h"
#include "game/state/SaveText.h"

namespace {

void exportCommand(engine::World& world, engine::Args& args, std::ostream& out) {
  const std::string file = args.Rest("a file");
  // What is on screen is what gets exported: write it first.
  AutoSave::SaveNow(world);
  std::ofstream f(file, std::ios::binary | std::ios::trunc);
  f << SaveText::Export(world.Store()) << '\n';
  if (!f.flush()) throw engine::CommandError("cannot write " + file);
  out << "exported to " << file << '\n';
}

void importCommand(engine::World& world, engine::Args& args, std::ostream& out) {
  const std::string file = args.Rest("a file");
  std::ifstream f(file, std::ios::binary);
  if (!f) throw engine::CommandError("cannot read " + file);
  std::string text;
  text.resize(SaveText::kMaxText + 1);
  f.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(f.gcount()));
  const SaveText::Checked checked = SaveText::Check(text);
  if (!checked.ok) throw engine::CommandError(checked.error);
  if (const std::string problem = Backups::KeepCurrent(world); !problem.empty())
    throw engine::CommandError("not imported: " + std::string(Backups::kNotKept) + problem);
  ReplaceGame(world, checked.entries, true);
  out << "imported " << file << '\n';
}

}  // namespace

void RegisterSaveTextCommands() {
  engine::Driver::AddCommand("export", exportCommand);
  engine::Driver::AddCommand("import", importCommand);
}
