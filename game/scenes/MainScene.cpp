// The game scene: the game's data holders, the player record and session, and the main
// screen's frame. The frame's bands, top to bottom: banner, header, action bar, feed,
// content (one holder at a time, sub-tabs above grouped holders), tab bar. Each band and
// screen is built by a file of its own (Screens.h).

#include <string>

#include "engine/platform/Resources.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/l10n/LabelIndex.h"
#include "game/l10n/MessagesTranslator.h"
#include "game/l10n/Translator.h"
#include "game/l10n/UiTranslator.h"
#include "game/mining/GoldRateText.h"
#include "game/mining/ManageActionBoxes.h"
#include "game/rules/GameData.h"
#include "game/rules/JsonReference.h"
#include "game/scenes/DungeonScene.h"
#include "game/scenes/GameScenes.h"
#include "game/scenes/MainNavigation.h"
#include "game/scenes/Screens.h"
#include "game/session/ActionStop.h"
#include "game/session/AutoSave.h"
#include "game/session/AutoSellSwitch.h"
#include "game/session/IncomeRecorder.h"
#include "game/session/Player.h"
#include "game/session/SaveStatus.h"
#include "game/session/SoundCues.h"
#include "game/sound/GameSounds.h"
#include "game/state/PlayerStats.h"
#include "game/views/ActionCaption.h"
#include "game/views/OpenClosePanels.h"
#include "game/views/SceneKit.h"

namespace {

using engine::Rect;
using engine::SceneObject;

// The bands of the 540 x 960 canvas.
constexpr float kBannerH = 50;
constexpr float kHeaderY = kBannerH, kHeaderH = 90;
constexpr float kActionY = kHeaderY + kHeaderH, kActionH = 110;
constexpr float kFeedY = kActionY + kActionH, kFeedH = 70;
constexpr float kTabBarH = 84, kTabBarY = 960 - kTabBarH;
constexpr float kContentY = kFeedY + kFeedH, kContentH = kTabBarY - kContentY;
constexpr float kSubTabH = 52;

void buildActionPanel(SceneObject& canvas, Player& player, Labels& labels) {
  SceneObject& panel = kit::Panel(canvas, "ActionPanel", {8, kActionY + 4, 524, kActionH - 8}, kit::kPanel);
  player.actionBar = panel;
  // Not bound to the label table: the caption says what runs, in the language in use.
  auto& caption = panel.AddComponent<ActionCaption>();
  caption.caption =
      &kit::Label(panel, "CurrentActionText", {16, 6, 400, 24}, "", 18, kit::kTextDim, engine::HAlign::Left);
  caption.captionColor = kit::kTextDim;
  engine::Text& name = kit::Label(panel, "CurrentAction", {16, 28, 400, 32}, "", 26, kit::kText, engine::HAlign::Left);
  name.bold = true;
  caption.name = &name;
  engine::Button& stop =
      labels.Button(panel, "ActionStopButton", {424, 8, 88, 46}, LabelIndex::ActionStop, kit::kButton, 20).button;
  stop.Object().AddComponent<ActionStop>();
  stop.Object().SetShown(false);

  SceneObject& back = kit::Panel(panel, "ProgressBarBack", {16, 64, 330, 28}, kit::kPanelDark, 8);
  SceneObject& fill = kit::Panel(back, "ProgressBar", {0, 0, 330, 28}, kit::kAccent, 8);
  auto& bar = *fill.GetComponent<engine::Image>();
  bar.drawType = engine::DrawType::Filled;
  bar.fillMethod = engine::FillMethod::Horizontal;
  bar.fillOrigin = 0;
  bar.fillAmount = 0;
  auto& pct = kit::Label(back, "ProgressBarPorcentagem", {0, 0, 330, 28}, "0%", 18);
  player.progressBar = &bar;
  player.progressBarPorcentagem = &pct;

  SceneObject& toggle = kit::Panel(panel, "AutoSellToggle", {360, 60, 36, 36}, kit::kPanelDark, 8);
  toggle.AddComponent<engine::Toggle>();
  SceneObject& check = kit::Panel(toggle, "AutoSellCheck", {7, 7, 22, 22}, kit::kAccent, 5);
  check.GetComponent<engine::Image>()->blocksPointer = false;
  toggle.AddComponent<AutoSellSwitch>().check = check;
  labels.Bind(kit::Label(panel, "AutoSellText", {402, 60, 118, 36}, "", 18, kit::kText, engine::HAlign::Left),
              LabelIndex::AutoSell);
}

void buildStartPanel(SceneObject& canvas, Player& player, Labels& labels) {
  SceneObject& panel = canvas.CreateChild("StartPanel");
  panel.AddComponent<engine::UiRect>().Fill();
  panel.AddComponent<engine::Image>().color = kit::kBackground;
  labels.Bind(kit::Label(panel, "StartTitle", {20, 260, 500, 90}, "", 72, kit::kAccent), LabelIndex::GameTitle).bold =
      true;
  labels.Bind(kit::Label(panel, "StartTagline", {20, 360, 500, 40}, "", 24, kit::kTextDim), LabelIndex::GameTagline);
  engine::Button& start =
      labels.Button(panel, "StartButton", {150, 560, 240, 80}, LabelIndex::StartButton, kit::kAccent, 32).button;
  start.OnRelease([] {
    if (Player* p = Player::instance.Get()) p->StartGame();
  });
  auto& loading = kit::Label(panel, "LoadingText", {20, 660, 500, 40}, "", 24, kit::kTextDim);
  player.loading = &loading;
  player.startPanel = &panel;
}

SceneObject& band(SceneObject& canvas, const char* name, float y, float h) {
  SceneObject& o = canvas.CreateChild(name);
  o.AddComponent<engine::UiRect>().SetBox(0, y, 540, h);
  return o;
}

SceneObject& holder(SceneObject& panels, const char* name, bool underSubTabs) {
  SceneObject& o = panels.CreateChild(name);
  const float top = underSubTabs ? kSubTabH : 0;
  o.AddComponent<engine::UiRect>().SetBox(0, top, 540, kContentH - top);
  o.SetShown(false);
  return o;
}

// A tab: its icon over a short caption (the caption first, as buttons keep it).
engine::ObjectRef tabButton(SceneObject& bar, const char* name, size_t index, int label, const char* iconPath,
                            Labels& labels) {
  const float w = 540.0f / 5;
  const float bw = w - 6;
  SceneObject& o =
      kit::Panel(bar, name, {static_cast<float>(index) * w + 3, 5, bw, kTabBarH - 10}, kit::kPanelDark, 14);
  o.AddComponent<engine::Button>();
  engine::Text& caption = kit::Label(o, std::string(name) + "Text", {2, 44, bw - 4, 26}, "", 17);
  caption.bold = true;
  labels.Bind(caption, label);
  SceneObject& icon = kit::Panel(o, std::string(name) + "Icon", {(bw - 40) / 2, 4, 40, 40}, kit::kText, 0);
  auto& img = *icon.GetComponent<engine::Image>();
  img.picture = engine::LoadPicture(iconPath);
  img.preserveAspect = true;
  img.blocksPointer = false;
  return o;
}

engine::ObjectRef subTabButton(SceneObject& strip, const char* name, size_t index, size_t count, int label,
                               Labels& labels) {
  const float w = 540.0f / static_cast<float>(count);
  engine::Button& b =
      labels
          .Button(strip, name, {static_cast<float>(index) * w + 4, 4, w - 8, kSubTabH - 8}, label, kit::kPanelDark, 20)
          .button;
  return b.Object();
}

// Back from the dungeon the game starts by itself, as if its start control were pressed.
class StartOnReturn : public engine::Cloneable<StartOnReturn> {
 public:
  void OnStart() override {
    if (Player* p = Player::instance.Get()) p->StartGame();
  }
};

}  // namespace

void ComingSoon(ScreenContext& ctx, SceneObject& holder) {
  // Not bound to the table (one entry re-labels one text): each follows the language itself.
  (void)ctx;
  auto& line = kit::Label(holder, holder.Name() + "Coming", {20, 40, 500, 40},
                          GameData::LabelEn(LabelIndex::ComingSoon), 24, kit::kTextDim);
  auto& follow = line.Object().AddComponent<Translator>();
  follow.itself = &line;
  follow.location = LabelIndex::ComingSoon;
}

void BuildMainScene(engine::World& world, engine::SceneObject& root) {
  // The data holders come first: everything after them may read the catalogue and tables.
  SceneObject& data = root.CreateChild("GameData");
  data.AddComponent<JsonReference>().oresJson = GameData::OresText();
  // The tables come checked already: the translators need not read them again.
  auto& messages = data.AddComponent<MessagesTranslator>();
  messages.messegesJsonAsset = GameData::MessagesText();
  messages.mensagens = GameData::Messages();
  auto& translator = data.AddComponent<UiTranslator>();
  translator.languagesJsonAsset = GameData::LabelsText();
  translator.objetos = GameData::Labels();

  SceneObject& playerObject = root.CreateChild("Player");
  auto& stats = playerObject.AddComponent<PlayerStats>();
  Player& player = playerObject.AddComponent<Player>();
  playerObject.AddComponent<AutoSave>();
  auto& recorder = playerObject.AddComponent<IncomeRecorder>();
  // The live session (gone as soon as it is destroyed, so the last save of a closing scene
  // is not held back by it).
  recorder.playing = [] {
    const Player* p = Player::instance.Get();
    return p && p->gameStarted;
  };
  recorder.mayStore = [] {
    const Player* p = Player::instance.Get();
    return !p || p->CanSave();
  };

  SceneObject& canvas = root.CreateChild("Canvas");
  canvas.AddComponent<engine::UiRect>().Fill();
  canvas.AddComponent<engine::Image>().color = kit::kBackground;

  // The overlay layer is made first so that screens can put panels on it, and moved over
  // everything once the screens are built.
  SceneObject& overlays = canvas.CreateChild("Overlays");
  overlays.AddComponent<engine::UiRect>().Fill();
  ScreenContext ctx{world, root, canvas, overlays, player, stats, Labels{translator}};

  SceneObject& bannerBand = band(canvas, "BannerBand", 0, kBannerH);
  BuildBannerBand(ctx, bannerBand);
  SceneObject& header = band(canvas, "Header", kHeaderY, kHeaderH);
  const HeaderParts headerParts = BuildHeaderBand(ctx, header);
  buildActionPanel(canvas, player, ctx.labels);
  SceneObject& feed = band(canvas, "FeedBand", kFeedY, kFeedH);
  BuildFeedBand(ctx, feed);
  // Over the top of the feed while the game cannot be saved.
  SaveStatus::Build(canvas, {6, kFeedY + 4, 528, 40});

  // Content: the holders, one shown at a time; inactive until the game has started, so that
  // what reads the record when it starts reads the restored one.
  SceneObject& content = band(canvas, "Content", kContentY, kContentH);
  SceneObject& subTabBar = content.CreateChild("SubTabBar");
  subTabBar.AddComponent<engine::UiRect>().SetBox(0, 0, 540, kSubTabH);
  SceneObject& panels = content.CreateChild("MainParentPanels");
  panels.AddComponent<engine::UiRect>().Fill();
  auto& switcher = panels.AddComponent<OpenClosePanels>();
  switcher.mainParentPanel = panels;

  SceneObject& mining = holder(panels, "MiningHolder", false);
  SceneObject& smelt = holder(panels, "SmithingHolder", true);
  SceneObject& forge = holder(panels, "ForgingHolder", true);
  SceneObject& refine = holder(panels, "RefiningHolder", true);
  SceneObject& status = holder(panels, "StatusHolder", true);
  SceneObject& equipment = holder(panels, "EquipmentHolder", true);
  SceneObject& inventory = holder(panels, "InventoryHolder", true);
  SceneObject& statistics = holder(panels, "StatisticsHolder", true);
  SceneObject& map = holder(panels, "MapHolder", false);
  SceneObject& settings = holder(panels, "SettingsHolder", false);
  mining.SetShown(true);
  ManageActionBoxes& slots = BuildMiningScreen(ctx, mining);
  BuildGuideCard(ctx, mining, slots);
  BuildSmithingScreen(ctx, smelt);
  BuildForgingScreen(ctx, forge);
  BuildRefiningScreen(ctx, refine);
  BuildStatusScreen(ctx, status);
  BuildEquipmentScreen(ctx, equipment);
  BuildInventoryScreen(ctx, inventory);
  BuildStatisticsScreen(ctx, statistics);
  BuildMapScreen(ctx, map);
  BuildSettingsScreen(ctx, settings);

  SceneObject& tabBar = kit::Panel(canvas, "TabBar", {0, kTabBarY, 540, kTabBarH}, kit::kPanelDark, 0);
  auto& nav = tabBar.AddComponent<MainNavigation>();
  nav.panels = &switcher;
  nav.settingsHolder = settings;
  nav.settingsButton = headerParts.settingsButton;
  nav.overlays = overlays;
  auto strip = [&](const char* name) -> SceneObject& {
    SceneObject& o = subTabBar.CreateChild(name);
    o.AddComponent<engine::UiRect>().Fill();
    o.SetShown(false);
    return o;
  };
  SceneObject& smithyTabs = strip("SmithySubTabs");
  SceneObject& heroTabs = strip("HeroSubTabs");
  SceneObject& bagTabs = strip("BagSubTabs");
  using Sub = MainNavigation::SubTab;
  nav.tabs = {
      {tabButton(tabBar, "TabMine", 0, LabelIndex::TabMine, "Ui/tab_mine", ctx.labels), {}, {Sub{{}, mining}}},
      {tabButton(tabBar, "TabSmithy", 1, LabelIndex::TabSmithy, "Ui/tab_smithy", ctx.labels),
       smithyTabs,
       {Sub{subTabButton(smithyTabs, "SubTabSmelt", 0, 3, LabelIndex::SubTabSmelt, ctx.labels), smelt},
        Sub{subTabButton(smithyTabs, "SubTabForge", 1, 3, LabelIndex::SubTabForge, ctx.labels), forge},
        Sub{subTabButton(smithyTabs, "SubTabRefine", 2, 3, LabelIndex::SubTabRefine, ctx.labels), refine}}},
      {tabButton(tabBar, "TabHero", 2, LabelIndex::TabHero, "Ui/tab_hero", ctx.labels),
       heroTabs,
       {Sub{subTabButton(heroTabs, "SubTabAttributes", 0, 2, LabelIndex::SubTabAttributes, ctx.labels), status},
        Sub{subTabButton(heroTabs, "SubTabEquipment", 1, 2, LabelIndex::TabEquipment, ctx.labels), equipment}}},
      {tabButton(tabBar, "TabBag", 3, LabelIndex::TabBag, "Ui/tab_bag", ctx.labels),
       bagTabs,
       {Sub{subTabButton(bagTabs, "SubTabInventory", 0, 2, LabelIndex::TabInventory, ctx.labels), inventory},
        Sub{subTabButton(bagTabs, "SubTabStatistics", 1, 2, LabelIndex::TabStatistics, ctx.labels), statistics}}},
      {tabButton(tabBar, "TabMap", 4, LabelIndex::TabMap, "Ui/tab_map", ctx.labels), {}, {Sub{{}, map}}},
  };

  BuildOverlays(ctx);
  BuildFeedbackOverlays(ctx);
  headerParts.goldRate.slots = &slots;
  BuildSavePanel(ctx);
  overlays.MoveToLast();
  // Inactive until the start has restored the game.
  for (SceneObject* o : {&header, &feed, &content}) {
    o->SetActive(false);
    player.activateOnStart.push_back(*o);
  }
  buildStartPanel(canvas, player, ctx.labels);  // last: drawn over everything until the game starts
  // Last in the frame: it hears what the game did in the same frame.
  root.CreateChild("SoundCues").AddComponent<SoundCues>().music = game_sounds::kMainMusic;
}

void RegisterGameScenes(engine::World& world) {
  GameData::Check();
  game_sounds::Define(world);
  world.RegisterScene("MainScene", BuildMainScene);
  world.RegisterScene("MainSceneAtualizacao", [](engine::World& w, SceneObject& root) {
    BuildMainScene(w, root);
    root.CreateChild("StartOnReturn").AddComponent<StartOnReturn>();
  });
  RegisterDungeonScenes(world);
}
