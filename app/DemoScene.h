#pragma once
// A small scene of the engine's own that shows it working: texts, a picture, a
// scrolling list, a button that counts its clicks and a toggle. The game starts in it
// until the game registers its "MainScene".

namespace engine {
class World;
class SceneObject;
}  // namespace engine

/// Registers the scene as "Demo".
void RegisterDemoScene(engine::World& world);

/// Builds the demo under root: "Demo" > "Title", "Subtitle", "Logo", "Clock",
/// "ClickButton" (> "Label"), "ClickCount", "DemoToggle" (> "Check"), "ToggleLabel",
/// "DemoList" (> "Row1".."Row30", each > "Label"). The click count is kept in the store
/// under "DemoClicks" when the scene ends.
void BuildDemoScene(engine::World& world, engine::SceneObject& root);
