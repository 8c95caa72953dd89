#pragma once
// What every screen builder of the game scene gets: the scene's parts it may hang things
// on, the translator its fixed labels bind to, and the session.

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/l10n/UiTranslator.h"
#include "game/views/SceneKit.h"

class Player;
class PlayerStats;

/// Binds labels whose text follows the label table, by position in the table.
struct Labels {
  UiTranslator& translator;
  /// Registers text under index and gives it the English text until the language is set.
  engine::Text& Bind(engine::Text& text, int index);
  /// A kit button whose caption follows label index.
  kit::TextButton Button(engine::SceneObject& parent, std::string name, engine::Rect box, int index,
                         engine::Color color = kit::kButton, float size = 26);
};

struct ScreenContext {
  engine::World& world;
  engine::SceneObject& root;      ///< the scene's root: data holders, templates
  engine::SceneObject& canvas;    ///< the screen's canvas (540 x 960)
  engine::SceneObject& overlays;  ///< full-screen layer over every band: panels that sit on top
  Player& player;
  PlayerStats& stats;
  Labels labels;
};
