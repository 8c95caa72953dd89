#pragma once
// What the three smithy screens share: the description panel (its template, swapping the
// one shown, filling its texts by name) and the action-time text.

#include <map>
#include <memory>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

namespace descricao {

/// The names one description panel uses: values are prefix + "Name", "Level", "Exp", "Gold",
/// "Time", "Req"; captions captionPrefix + "CoinsText", "TempoText", "ReqText" (and, ours,
/// "LevelText" and "ExpText"); what is short goes to prefix + "Missing".
struct Nomes {
  std::string prefix;         // "Bar", "Equipamento", "Refinar"
  std::string captionPrefix;  // "BarDescriptPanel", "EquipDescriptPanel", "RefinarDescriptPanel"
};

/// The names of the three screens' panels.
inline const Nomes kBarra{"Bar", "BarDescriptPanel"};
inline const Nomes kEquipamento{"Equipamento", "EquipDescriptPanel"};
inline const Nomes kRefinar{"Refinar", "RefinarDescriptPanel"};

/// What one panel shows, each under its name in Nomes.
struct Valores {
  std::string name, level, exp, gold, time, req, missing;
};

/// The panel template, named templateName (a copy is named templateName + "(Clone)"), sized
/// to fill the description main panel.
std::shared_ptr<engine::SceneObject> Template(const std::string& templateName, const Nomes& nomes);

/// Removes the copies of the template shown in mainPanelName and makes a new one there;
/// null when the main panel is not in the scene.
engine::SceneObject* Replace(engine::World& world, const engine::SceneObject& tmpl, const std::string& mainPanelName);

/// Sets every text inside panel whose object's name is a key of texts.
void Fill(engine::SceneObject& panel, const std::map<std::string, std::string>& texts);

/// Fills a panel named by nomes: its values, and its captions in the language in use
/// (messages 30, 31 and 32; the table's words for level and experience).
void Fill(engine::SceneObject& panel, const Nomes& nomes, const Valores& valores);

/// An action time as the panels show it: the general decimal form of the float (up to
/// seven significant digits), cut to its first 5 characters.
std::string Tempo(float seconds);

}  // namespace descricao
