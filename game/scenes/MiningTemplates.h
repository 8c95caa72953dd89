#pragma once
// The templates of the mining screen: slot box, research box, buy box, deposit panel,
// close panel, ore button and ore description. Built once with the screen; the slot
// manager, the workers and the ore list make their copies from them.

#include <memory>

#include "engine/scene/SceneObject.h"

namespace mining_templates {

using Template = std::shared_ptr<engine::SceneObject>;

Template SlotBox();
Template ResearchBox();
Template BuyBox();
/// The close panel of a deposit: title, cost and confirm button are its first, third and
/// fifth children.
Template ClosePanel();
/// The deposit panel with its worker (title as fifth child).
Template DepositPanel(const Template& closePanel);
Template OreDescription();
Template OreButton(const Template& description);

}  // namespace mining_templates
