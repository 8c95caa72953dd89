// The game scene: the game's data holders, the player record and session, and the
// screens. Later screens are added here as they are built.

#include <string>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/l10n/LabelIndex.h"
#include "game/l10n/MessagesTranslator.h"
#include "game/l10n/UiTranslator.h"
#include "game/rules/GameData.h"
#include "game/rules/JsonReference.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/SceneKit.h"
#include "game/session/AutoSellSwitch.h"
#include "game/session/Player.h"
#include "game/state/PlayerStats.h"

namespace {

using engine::Rect;
using engine::SceneObject;

// Labels whose text follows the label table are bound to it by position.
struct Labels {
  UiTranslator& translator;
  engine::Text& Bind(engine::Text& text, int index) {
    if (translator.objetosATraduzir.size() <= static_cast<size_t>(index))
      translator.objetosATraduzir.resize(static_cast<size_t>(index) + 1);
    translator.objetosATraduzir[static_cast<size_t>(index)] = &text;
    text.text = GameData::LabelEn(index);
    return text;
  }
};

void buildActionPanel(SceneObject& canvas, Player& player, Labels& labels) {
  SceneObject& panel = kit::Panel(canvas, "ActionPanel", {20, 100, 500, 190}, kit::kPanel);
  labels.Bind(kit::Label(panel, "CurrentActionText", {20, 14, 460, 30}, "", 22, kit::kTextDim), LabelIndex::NoActionRunning);
  kit::Label(panel, "CurrentAction", {20, 46, 460, 40}, "", 30, kit::kText).bold = true;

  SceneObject& back = kit::Panel(panel, "ProgressBarBack", {20, 96, 460, 30}, kit::kPanelDark, 8);
  SceneObject& fill = kit::Panel(back, "ProgressBar", {0, 0, 460, 30}, kit::kAccent, 8);
  auto& bar = *fill.GetComponent<engine::Image>();
  bar.drawType = engine::DrawType::Filled;
  bar.fillMethod = engine::FillMethod::Horizontal;
  bar.fillOrigin = 0;
  bar.fillAmount = 0;
  auto& pct = kit::Label(back, "ProgressBarPorcentagem", {0, 0, 460, 30}, "0%", 20);
  player.progressBar = &bar;
  player.progressBarPorcentagem = &pct;

  SceneObject& toggle = kit::Panel(panel, "AutoSellToggle", {20, 140, 36, 36}, kit::kPanelDark, 8);
  toggle.AddComponent<engine::Toggle>();
  kit::Panel(toggle, "AutoSellCheck", {7, 7, 22, 22}, kit::kAccent, 5).GetComponent<engine::Image>()->blocksPointer = false;
  toggle.AddComponent<AutoSellSwitch>();
  labels.Bind(kit::Label(panel, "AutoSellText", {66, 140, 300, 36}, "", 22, kit::kText, engine::HAlign::Left),
              LabelIndex::AutoSell);
}

void buildStartPanel(SceneObject& canvas, Player& player, Labels& labels) {
  SceneObject& panel = canvas.CreateChild("StartPanel");
  panel.AddComponent<engine::UiRect>().Fill();
  panel.AddComponent<engine::Image>().color = kit::kBackground;
  labels.Bind(kit::Label(panel, "StartTitle", {20, 260, 500, 90}, "", 72, kit::kAccent), LabelIndex::GameTitle).bold = true;
  labels.Bind(kit::Label(panel, "StartTagline", {20, 360, 500, 40}, "", 24, kit::kTextDim), LabelIndex::GameTagline);
  engine::Button& start = kit::ButtonWithText(panel, "StartButton", {150, 560, 240, 80}, "", kit::kAccent, 32);
  labels.Bind(*kit::Caption(start), LabelIndex::StartButton);
  start.OnRelease([] {
    if (Player* p = Player::instance.Get()) p->StartGame();
  });
  auto& loading = kit::Label(panel, "LoadingText", {20, 660, 500, 40}, "", 24, kit::kTextDim);
  player.loading = &loading;
  player.startPanel = &panel;
}

}  // namespace

void BuildMainScene(engine::World&, engine::SceneObject& root) {
  // The data holders come first: everything after them may read the catalogue and tables.
  SceneObject& data = root.CreateChild("GameData");
  data.AddComponent<JsonReference>().oresJson = GameData::OresText();
  data.AddComponent<MessagesTranslator>().messegesJsonAsset = GameData::MessagesText();
  auto& translator = data.AddComponent<UiTranslator>();
  translator.languagesJsonAsset = GameData::LabelsText();
  Labels labels{translator};

  SceneObject& playerObject = root.CreateChild("Player");
  playerObject.AddComponent<PlayerStats>();
  Player& player = playerObject.AddComponent<Player>();

  SceneObject& canvas = root.CreateChild("Canvas");
  canvas.AddComponent<engine::UiRect>().Fill();
  canvas.AddComponent<engine::Image>().color = kit::kBackground;
  SceneObject& header = kit::Panel(canvas, "Header", {0, 0, 540, 80}, kit::kPanelDark, 0);
  labels.Bind(kit::Label(header, "Title", {20, 0, 500, 80}, "", 40, kit::kAccent), LabelIndex::GameTitle).bold = true;
  buildActionPanel(canvas, player, labels);
  buildStartPanel(canvas, player, labels);  // last: drawn over everything until the game starts
}

void RegisterGameScenes(engine::World& world) {
  GameData::Check();
  world.RegisterScene("MainScene", BuildMainScene);
  world.RegisterScene("MainSceneAtualizacao", BuildMainScene);
}
