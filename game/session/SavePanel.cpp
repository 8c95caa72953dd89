/*
 * Drives the panel through which a player copies the save out, pastes one in or goes back to a
 * backup. Export saves first and then reads the text from the store. Import and Restore check
 * their input, ask through ConfirmPanel, and do the replacing only in the confirmed callback.
 * Outcomes and refusals end up in the one status line, while the backup rows are filled from the
 * list of backups each time the panel is shown.
 */
#include "game/session/SavePanel.h"

#include <filesystem>
#include <fstream>

#include "engine/platform/Clipboard.h"
#include "engine/platform/Log.h"
#include "engine/scene/World.h"
#include "game/l10n/LabelIndex.h"
#include "game/l10n/UiTranslator.h"
#include "game/rules/DefinicoesGerais.h"
#include "game/rules/Messages.h"
#include "game/session/AutoSave.h"
#include "game/session/Backups.h"
#include "game/session/ReplaceGame.h"
#include "game/session/SaveStatus.h"
#include "game/state/PlayerStats.h"
#include "game/state/SaveText.h"
#include "game/views/ConfirmPanel.h"

engine::Ref<SavePanel> SavePanel::instance;

namespace {

std::string label(int index) {
  // Without a live translator the label is empty, so callers can join it to other text unchecked.
  UiTranslator* t = UiTranslator::translator.Get();
  return t ? t->GetMessage(index) : std::string();
}

std::string language() {
  const PlayerStats* stats = PlayerStats::stats.Get();
  return stats ? stats->language : "en";
}

int refusalLabel(SaveText::Refusal r) {
  switch (r) {
    case SaveText::Refusal::Newer:
      return LabelIndex::ImportNewer;
    case SaveText::Refusal::Damaged:
      return LabelIndex::ImportDamaged;
    case SaveText::Refusal::TooLong:
      return LabelIndex::ImportTooLong;
    case SaveText::Refusal::Empty:
      return LabelIndex::ImportEmpty;
    // Also takes in any refusal that has no label of its own above.
    default:
      return LabelIndex::ImportNotASave;
  }
}

// "2026-12-23T17:25:09Z" as "2026-12-23 17:25:09 UTC": with the seconds, so backups taken
// a minute apart or less still read apart.
std::string shortWhen(const std::string& iso) {
  // The date fills positions 0 to 9 and the time 11 to 18, so 19 characters are the least that can
  // be cut; position 10, the "T", is dropped. Shorter text is shown as it is.
  if (iso.size() < 19) return iso;
  return iso.substr(0, 10) + " " + iso.substr(11, 8) + " UTC";
}

}  // namespace

void SavePanel::OnCreate() {
  // A second panel leaves the first in place, and OnDestroy clears the reference only for the
  // panel that holds it.
  if (!instance) instance = this;
  engine::Listen(*this, msg::Dismiss, [this] { Close(); });
}

void SavePanel::OnDestroy() {
  if (instance.Get() == this) instance = {};
}

void SavePanel::Open() {
  // The message of an earlier export or import is cleared, so it is not taken for the result of
  // this visit.
  Say("");
  Object().MoveToLast();
  Object().SetShown(true);
  Refresh();
}

void SavePanel::Close() { Object().SetShown(false); }

void SavePanel::Say(const std::string& text) {
  if (engine::TextBase* t = status.Get()) t->text = text;
}

void SavePanel::Export() {
  engine::World& world = GetWorld();
  // The save comes before the export because the text is built from the store, not from the record
  // in memory.
  AutoSave::SaveNow(world);
  const std::string text = SaveText::Export(world.Store());
  // The clipboard is filled before the file is tried, so each early return below can still say
  // that the save was copied.
  engine::SetClipboardText(text);
  const std::filesystem::path store = world.Store().Location();
  // Where the clipboard is a box with its own file to keep (the page's download), a file
  // beside the save would only be a copy the player cannot reach, kept in the save's storage.
  if (store.empty() || engine::ClipboardHasBox()) {
    Say(label(LabelIndex::SaveCopied));
    return;
  }
  const auto file = store.parent_path() / SaveText::ExportFileName(engine::FormatUtc(world.GetClocks().UtcNow()));
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text << '\n';
  // The flush brings out a failed open as well as a failed write, such as on a full disk, before
  // the panel names the file as written.
  if (!out.flush()) {
    engine::log::Warning("export: cannot write " + file.string());
    Say(label(LabelIndex::SaveCopied));
    return;
  }
  engine::log::Info("exported the saved game to " + file.string());
  Say(label(LabelIndex::SaveCopiedAndWritten) + "\n" + file.string());
}

void SavePanel::Import() {
  const std::string pasted = engine::ClipboardText();
  // A clipboard box that held nothing has just opened to ask for the text: nothing is wrong yet.
  if (pasted.empty() && engine::ClipboardHasBox()) {
    Say("");
    return;
  }
  // The text is checked whole before the question is asked, so a refused one never reaches the
  // confirmation and the game in play is untouched.
  const SaveText::Checked checked = SaveText::Check(pasted);
  if (!checked.ok) {
    engine::log::Info("import refused: " + checked.error);
    Say(label(refusalLabel(checked.refusal)));
    return;
  }
  engine::World* world = &GetWorld();
  auto entries = checked.entries;
  // The callback holds its own copies of the entries and of the status reference, so it needs
  // neither this call's locals nor the panel itself when the answer comes.
  ConfirmPanel::Ask(
      label(LabelIndex::ImportQuestion),
      [world, entries, line = status] {
        // Without its backup the game in play would be gone: it stays, and the panel says why.
        if (const std::string problem = Backups::KeepCurrent(*world); !problem.empty()) {
          if (engine::TextBase* t = line.Get()) t->text = SaveStatus::NotReplacedLine(problem, language());
          return;
        }
        // Reached only once the backup is kept, since replacing the game empties the store that
        // the backup is made from.
        ReplaceGame(*world, entries);
      },
      {}, label(LabelIndex::ImportConfirm));
}

void SavePanel::Restore(int n) {
  engine::World* world = &GetWorld();
  const auto list = Backups::List(*world);
  // Backups count from 1: with three in the list, 1 to 3 are taken, and 0 or 4 does nothing.
  if (n < 1 || static_cast<size_t>(n) > list.size()) return;
  // This reference lives only as long as the local list, so the question's text is built now and
  // the callback carries the number n instead.
  const Backups::Info& b = list[static_cast<size_t>(n) - 1];
  ConfirmPanel::Ask(
      label(LabelIndex::RestoreQuestion) + "\n" + shortWhen(b.when),
      [world, n, line = status] {
        // A generation that cannot be restored says so where an import's refusal does.
        std::string why;
        if (Backups::Restore(*world, n, false, &why)) return;
        engine::TextBase* t = line.Get();
        if (!t) return;
        // The prefix marks a restore stopped because the game in play could not be kept. It is cut
        // off, so the line shows only the reason behind it; other failures are reported as a
        // damaged save.
        if (why.starts_with(Backups::kNotKept))
          t->text = SaveStatus::NotReplacedLine(why.substr(Backups::kNotKept.size()), language());
        else
          t->text = label(LabelIndex::ImportDamaged);
      },
      {}, label(LabelIndex::RestoreConfirm));
}

void SavePanel::Refresh() {
  const auto list = Backups::List(GetWorld());
  if (engine::SceneObject* none = noBackups.Get()) none->SetShown(list.empty());
  // The rows are fixed and the list varies: with five rows and two backups, the first two are
  // filled and the other three hidden. Backups beyond the last row are not shown.
  for (size_t i = 0; i < rows.size(); ++i) {
    engine::SceneObject* row = rows[i].row.Get();
    if (!row) continue;
    row->SetShown(i < list.size());
    if (i >= list.size()) continue;
    const Backups::Info& b = list[i];
    if (engine::TextBase* t = rows[i].when.Get()) t->text = shortWhen(b.when);
    if (engine::TextBase* t = rows[i].what.Get())
      t->text = label(LabelIndex::Gold) + " " + DefinicoesGerais::FromatNumberToString(b.gold) + "  ·  " +
                label(LabelIndex::HeaderMiningLevel) + " " + std::to_string(b.miningLvl) + "  ·  " +
                label(LabelIndex::HeaderSmithingLevel) + " " + std::to_string(b.smithingLvl);
  }
}

void SavePanel::RemapRefs(const engine::CloneMap& map) {
  status.Remap(map);
  noBackups.Remap(map);
  for (auto& r : rows) {
    r.row.Remap(map);
    r.when.Remap(map);
    r.what.Remap(map);
  }
}
