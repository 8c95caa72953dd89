// The saved game's panel: a copied save pasted back replaces the game after the question,
// the game in play kept as a backup; a pasted text that is no save changes nothing and says so.

#include <filesystem>

#include "engine/platform/Clipboard.h"
#include "engine/storage/PrefStore.h"
#include "engine/storage/SqliteStore.h"
#include "engine/storage/StoreFaults.h"
#include "game/l10n/LabelIndex.h"
#include "game/l10n/UiTranslator.h"
#include "game/session/AutoSave.h"
#include "game/session/Backups.h"
#include "game/session/SaveStatus.h"
#include "game/state/SaveText.h"
#include "tests/session/SessionFixture.h"
#include "tests/storage/TempFolder.h"

class SavePanelTest : public SessionFixture {
 protected:
  void Click(const char* name) {
    engine::SceneObject* o = world.FindByPath(name);
    ASSERT_NE(o, nullptr) << name;
    world.PointerDown(*o);
    world.PointerUp(*o);
  }
  std::string Status() { return world.Find("SaveStatus")->GetComponent<engine::TextBase>()->text; }
};

TEST_F(SavePanelTest, PastingASaveReplacesTheGameAndKeepsTheOldOne) {
  PressStart();
  stats().gold = 1234;
  world.Step(0.25);
  Click("SettingsButton");
  Click("SaveAndBackupsButton");
  Click("SaveExportButton");
  const std::string copied = engine::ClipboardText();
  ASSERT_TRUE(SaveText::Check(copied).ok);

  stats().gold = 5;
  engine::SetClipboardText("hello");
  Click("SaveImportButton");
  EXPECT_EQ(Status(), UiTranslator::translator->GetMessage(LabelIndex::ImportNotASave));
  EXPECT_FALSE(world.Find("ConfirmPanel")->Shown());

  engine::SetClipboardText(copied);
  Click("SaveImportButton");
  ASSERT_TRUE(world.Find("ConfirmPanel")->Shown());
  Click("ConfirmButton");
  world.Step(0.25);
  world.Step(0.25);
  PressStart();
  EXPECT_EQ(stats().gold, 1234u);
  ASSERT_FALSE(Backups::List(world).empty());
  EXPECT_EQ(Backups::List(world).front().gold, 5u) << "the game that was replaced is the newest backup";
}

TEST_F(SavePanelTest, ABackupThatCannotBeRestoredSaysSoAndTheGameStays) {
  PressStart();
  stats().gold = 77;
  AutoSave::SaveNow(world);
  world.Tables().Put(Backups::kTable, "0000000000000001", R"({"when":"2026-03-01T11:00:00Z","keys":{"jsonStats":5}})");
  Click("SettingsButton");
  Click("SaveAndBackupsButton");
  Click("BackupRestore");  // the first shown: the newest generation
  ASSERT_TRUE(world.Find("ConfirmPanel")->Shown());
  Click("ConfirmButton");
  world.Step(0.25);
  EXPECT_EQ(Status(), UiTranslator::translator->GetMessage(LabelIndex::ImportDamaged));
  EXPECT_TRUE(player().gameStarted);
  EXPECT_EQ(stats().gold, 77u);
}

// An export writes its text beside the save too, unless the clipboard is a box that hands
// it over as a file itself (the page's download): then no copy piles up in the save's
// storage and the panel names no file the player cannot reach. Such a box, empty, asks for
// the text itself: the panel says nothing is wrong yet.
TEST_F(SavePanelTest, AClipboardBoxKeepsTheFileAndAsksForTheText) {
  for (const bool box : {false, true}) {
    SCOPED_TRACE(box ? "a clipboard box" : "a plain clipboard");
    TempFolder tmp;
    world.SetStore(engine::OpenSqliteStore(tmp / "prefs.sqlite"));
    ReloadScene();
    PressStart();
    std::string held;
    engine::SetClipboardBackend([&held](const std::string& t) { held = t; }, [&held] { return held; });
    engine::SetClipboardHasBox(box);
    Click("SettingsButton");
    Click("SaveAndBackupsButton");
    Click("SaveExportButton");
    const std::string exported = Status();
    const std::string text = held;
    held.clear();
    Click("SaveImportButton");
    const std::string imported = Status();
    engine::SetClipboardBackend(nullptr, nullptr);
    EXPECT_FALSE(engine::ClipboardHasBox()) << "the clipboard in memory has no box";
    EXPECT_TRUE(SaveText::Check(text).ok);
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(tmp.path()))
      if (e.path().filename().string().rfind("forjaria-save-", 0) == 0) ++files;
    EXPECT_EQ(files, box ? 0 : 1);
    const std::string copied = UiTranslator::translator->GetMessage(LabelIndex::SaveCopied);
    if (box)
      EXPECT_EQ(exported, copied);
    else
      EXPECT_NE(exported.find(tmp.path().string()), std::string::npos) << exported;
    EXPECT_EQ(imported, box ? "" : UiTranslator::translator->GetMessage(LabelIndex::ImportNotASave));
    EXPECT_FALSE(world.Find("ConfirmPanel")->Shown());
    world.SetStore(engine::OpenMemoryStore());
  }
}

// On a full disk the game in play cannot be kept as a backup: neither a pasted save nor a
// backup replaces it then, and the panel says why.
TEST_F(SavePanelTest, WithoutItsBackupTheGameInPlayIsNotReplaced) {
  TempFolder tmp;
  world.SetStore(engine::OpenSqliteStore(tmp / "prefs.sqlite"));
  ReloadScene();
  PressStart();
  stats().gold = 40;
  AutoSave::SaveNow(world);
  ASSERT_EQ(Backups::Take(world), "");
  Click("SettingsButton");
  Click("SaveAndBackupsButton");
  Click("SaveExportButton");
  const std::string copied = engine::ClipboardText();
  ASSERT_TRUE(SaveText::Check(copied).ok);
  stats().gold = 900;
  const std::string said =
      "Nothing was replaced: the game in play could not be kept as a backup (no space left on the disk).";
  for (const char* button : {"SaveImportButton", "BackupRestore"}) {
    SCOPED_TRACE(button);
    engine::SetStoreFault(engine::StoreFault::DiskFull);
    Click(button);
    ASSERT_TRUE(world.Find("ConfirmPanel")->Shown());
    Click("ConfirmButton");
    world.Step(0.25);
    world.Step(0.25);
    engine::SetStoreFault(engine::StoreFault::None);
    EXPECT_EQ(Status(), said);
    EXPECT_TRUE(player().gameStarted);
    EXPECT_EQ(stats().gold, 900u) << "the game in play goes on";
    EXPECT_EQ(Backups::List(world).size(), 1u);
  }
  EXPECT_EQ(SaveStatus::NotReplacedLine("no space left on the disk", "pt_br"),
            "Nada foi substituído: o jogo atual não pôde ser guardado como cópia (sem espaço no disco).");
}
