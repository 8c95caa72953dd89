#pragma once
// Every message the game's objects send each other, declared once with what it carries.
// Scripts reach each one by its name (the driver's `send PATH NAME [TEXT]`).

#include <set>
#include <string>

#include "engine/scene/Message.h"
#include "engine/scene/SceneObject.h"

namespace msg {

/// Esc or a close button: a panel over the screen closes.
inline constexpr engine::Message<> Dismiss{"Dismiss"};
/// A save moment: everything that keeps state writes it to the store.
inline constexpr engine::Message<> SaveMoment{"SaveMoment"};
/// The save is deleted: everything that keeps state starts again.
inline constexpr engine::Message<> DeleteSave{"DeleteSave"};
/// The game has started on the restored record: the deposits begin to work.
inline constexpr engine::Message<> StartRuning{"StartRuning"};
/// A reset: the deposit slots go back to their start.
inline constexpr engine::Message<> ResetActionBoxes{"ResetActionBoxes"};
/// "Mine all": every deposit panel starts mining.
inline constexpr engine::Message<> SetDoingAction{"SetDoingAction"};
/// The language changed to the code carried ("en", "pt_br"): what keeps names renames them.
inline constexpr engine::Message<std::string> LanguageChanged{"LanguageChanged"};
/// Start smithing the bar of the item code carried.
inline constexpr engine::Message<std::string> Smithing{"Smithing"};
/// Start forging the equipment of the item code carried.
inline constexpr engine::Message<std::string> ForgingEquipamento{"ForgingEquipamento"};
/// An island's lock was bought: the map grows around the island carried.
inline constexpr engine::Message<engine::ObjectRef> CreateIland{"CreateIland"};
/// The island carried leaves the map.
inline constexpr engine::Message<engine::ObjectRef> RemoveIland{"RemoveIland"};
/// A monster's health bar shows the health carried.
inline constexpr engine::Message<float> SetHealthBar{"SetHealthBar"};
/// Which ores are sold as they are mined: every deposit doing so adds its ore's code to the
/// set carried (a smelt short of one of them says so).
inline constexpr engine::Message<std::set<std::string>*> OresBeingSold{"OresBeingSold"};

}  // namespace msg
