#pragma once
// The language switch, PlayerStats::SetLanguage(s), in this order: the language becomes s
// (and what is held by name follows it, below); the stored crafting action is cleared; the
// running action stops; "SkillsPanels" is hidden; the label array is re-labelled in s.
//
// What is kept by its name in the player's language is renamed into the new one, or the
// crafting rules (which look items up by their name in the current language) would no
// longer find the old stock, and an equipped tool named in the other language could not be
// restored: the inventory's entries (an entry whose new name is held already is merged into
// it, keeping that entry's place) and the equipped tool's name. State that other parts of
// the scene keep by name (the deposit records, the rows of the crafting lists) follows the
// message msg::LanguageChanged, sent with the new code to every object of the scene after
// the renaming: a component that keeps names answers it and renames them from their item
// codes.

#include <map>
#include <string>

#include "engine/scene/SceneObject.h"
#include "game/rules/Messages.h"
#include "game/state/HeldItemNames.h"

class ManageActionBoxes;
class NewInventario;
class PlayerStats;

namespace LanguageSwitch {

inline constexpr const engine::Message<std::string>& kMessage = msg::LanguageChanged;

/// Renames the slot manager's deposit records (the offline settlement adds ore under their
/// names) and the titles of the deposit panels shown, into the current language. The slot
/// manager calls it when it hears "LanguageChanged".
void RenameDeposits(ManageActionBoxes& boxes);
/// Renames rows of a crafting list (item code -> row; the row's first text is the name)
/// into the current language. The forging list calls it when it hears "LanguageChanged".
void RenameRows(const std::map<std::string, engine::ObjectRef>& rows);
/// Sends "LanguageChanged" with stats.language to every object of the scene.
void Announce(PlayerStats& stats);
/// The screens' part of SetLanguage, after the running action has stopped (the session's
/// PlayerStats::followSwitch calls it): "SkillsPanels" is hidden, the label array is
/// re-labelled in code, then Announce.
void FollowSwitch(PlayerStats& stats, const std::string& code);
/// RenameHeldItems on the record's inventory, then Announce.
void FollowLanguage(PlayerStats& stats);

}  // namespace LanguageSwitch
