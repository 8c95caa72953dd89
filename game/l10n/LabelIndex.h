#pragma once
// Scene labels are bound to the label table by position; these names keep bare numbers out of
// scene code. Entries are named in table order: a new label is appended to the table and named
// at the end here, and the names count themselves.

namespace LabelIndex {
enum : int {
  // Start panel
  GameTitle,
  StartButton,
  Loading,
  GameTagline,
  AutoSell,
  ActionProgress,
  NoActionRunning,

  // Navigation tabs
  TabMining,
  TabSmithing,
  TabForging,
  TabRefining,
  TabStatus,
  TabInventory,
  TabStatistics,
  TabEquipment,
  TabMap,
  TabSettings,

  // Shared words and buttons
  Gold,
  Level,
  Experience,
  Close,
  Back,
  Confirm,
  Cancel,

  // Mining screen: top panel, ore list and ore description
  MiningLevel,
  MiningExp,
  DiscoveredOres,
  OreDetails,
  OreDetailsHint,

  // Mining screen: deposits
  Deposits,
  ToggleAllDeposits,
  DepositMine,
  DepositOrePerSecond,
  DepositGoldPerSecond,
  DepositExpPerSecond,
  DepositOreLeft,
  DepositDifficulty,
  DepositExpModifier,
  DepositClose,
  CloseDepositQuestion,
  CloseDepositCost,
  ResearchDeposit,
  BuySlot,
  BuySlotPrice,

  // Mining screen: offline summary
  OfflineTitle,
  OfflineOre,
  OfflineGold,
  OfflineExp,
  OfflineTimeCounted,
  OfflineContinue,

  // Smithing, forging and refining screens
  SmithingHeading,
  BarDetails,
  ForgingHeading,
  PieceDetails,
  RefiningHeading,
  RefiningHint,
  RefiningDetails,
  CraftingHint,

  // Status panel
  StatusTitle,
  SmithingLevel,
  SmithingExp,
  AttributeTotal,
  FreePoints,
  Resets,
  TimePlayed,
  BaseValue,
  BonusValue,
  ResetButton,
  ResetInfo,

  // Attribute panel: the seven attributes and what they do
  AttributesTitle,
  AttributesHint,
  Strength,
  StrengthInfo,
  Dexterity,
  DexterityInfo,
  Greed,
  GreedInfo,
  Luck,
  LuckInfo,
  Discovery,
  DiscoveryInfo,
  OfflineTime,
  OfflineTimeInfo,
  OfflineEfficiency,
  OfflineEfficiencyInfo,

  // Information feed and inventory
  FeedTitle,
  FilterAll,
  FilterOres,
  FilterBars,
  FilterEquipment,

  // Statistics: lifetime totals
  StatsTitle,
  StatsTotalGold,
  StatsOresMined,
  StatsBarsMade,
  StatsEquipmentForged,
  StatsEquipmentRefined,
  StatsMiningLevels,
  StatsSmithingLevels,

  // Equipment selection
  EquippedTool,
  ChoosePickaxe,
  EquipHint,

  // Island map
  MapTitle,
  MaxIslands,
  MapHint,
  EnterDungeon,

  // Dungeon controls
  DungeonTitle,
  DungeonAttack,
  DungeonPowerStrike,
  DungeonBlock,
  DungeonShield,
  DungeonHealth,
  BackToForge,

  // Settings: language
  Language,
  LanguageEnglish,
  LanguagePortuguese,

  // Leaderboards and sign-in
  Leaderboards,
  SignIn,
  SignInHint,

  // Save deletion
  DeleteSave,
  DeleteSaveQuestion,
  DeleteSaveConfirm,

  // Main screen frame: placeholder, tab bar and sub-tabs
  ComingSoon,
  TabMine,
  TabSmithy,
  TabHero,
  TabBag,
  SubTabSmelt,
  SubTabForge,
  SubTabRefine,
  SubTabAttributes,

  // Smithy and equipment screens
  MaterialsShort,
  ForgingHint,
  NothingToRefine,
  NoToolEquipped,
  PickaxeListTitle,
  NoPickaxes,
  CloseList,

  // Island map and dungeon
  MapMaxIslands,
  MapExplore,
  DungeonBack,

  // Settings screen, games service, leaderboard screen and the tips banner
  SettingsTitle,
  BannerSetting,
  BannerSettingHint,
  BannerShow,
  BannerHide,
  GamesService,
  SignInFailed,
  SignedInAs,
  KeptAsideTitle,
  KeptAsideNone,
  KeptAsideHint,
  DeleteSaveHint,
  LeaderboardTitle,
  BoardTotalGold,
  BoardMiningLevels,
  BoardSmithingLevels,
  BoardResets,
  NoScoreYet,
  LeaderboardClose,
  BannerBadge,
  BannerTip1,
  BannerTip2,
  BannerTip3,
  BannerTip4,
  BannerTip5,
  BannerTip6,
  BannerTip7,
  BannerTip8,
  BannerTipLast = BannerTip8,
  BannerBandTitle,
  // Main screen: header, feed, confirmation panel, attribute panel
  HeaderMiningLevel,
  HeaderSmithingLevel,
  FeedMiningLevelUp,
  FeedSmithingLevelUp,
  ConfirmTitle,
  ConfirmYes,
  ConfirmNo,
  ResetQuestion,
  StatusGold,
  StatusMiningLevel,
  StatusAttributeColumn,
  StatusBuyColumn,

  // Saves and backups
  DeleteBackupsQuestion,
  DeleteBackupsConfirm,
  SaveTitle,
  SaveHint,
  SaveExport,
  SaveImport,
  SaveCopied,
  SaveCopiedAndWritten,
  ImportNotASave,
  ImportNewer,
  ImportDamaged,
  ImportTooLong,
  ImportEmpty,
  ImportQuestion,
  ImportConfirm,
  BackupsTitle,
  BackupsNone,
  RestoreButton,
  RestoreQuestion,
  RestoreConfirm,
  SaveClose,
  SaveAndBackups,

  // Mining screen: short captions of a deposit panel
  DepositOre,
  DepositExpModShort,

  // Equipment: the feed line when a tool is equipped
  FeedEquipped,

  // Welcome back
  WelcomeGained,
  WelcomeUsed,
  WelcomeOre,
  WelcomeGold,
  WelcomeGoldGained,
  WelcomeStopped,
  WelcomeAway,
  WelcomeCounted,
  WelcomeCapHint,
  ClockWentBack,

  // Crafting: a short ore that the deposits sell as they mine it
  SoldByDepositsStart,
  SoldByDepositsEnd,

  // Save deletion: the second question, on the backups
  DeleteBackupsCount,
  DeleteKeepBackups,
  // Beside the rules: the income plot, the stop, level-ups, selling and the first-run guide
  IncomeTitle,
  IncomeEmpty,
  IncomeGold,
  IncomeXp,
  IncomeAway,
  ActionStop,
  FeedActionStopped,
  LevelUpMining,
  LevelUpSmithing,
  LevelUpOpens,
  LevelUpNothing,
  LevelUpOk,
  SellTitle,
  SellEach,
  SellOne,
  SellAll,
  SellClose,
  SellAllQuestion,
  SellAllConfirm,
  FeedSold,
  GuideTitle,
  GuideResearch,
  GuideMine,
  GuideKeepOre,
  GuideSmelt,
  GuidePickaxe,
  GuideDismiss,
  GuideDone,

  // Dungeon: the kills of this visit
  DungeonKills,

  // Island map: back over the base
  MapCentre,

  // Selling from the bag: how many are held
  SellHeld,

  // Settings: sound
  SoundSetting,
  MusicVolume,
  EffectsVolume,
  MuteSound,
  MuteUnfocused,

  // The bag: why it is empty, under each filter
  BagEmptyAll,
  BagEmptyOres,
  BagEmptyBars,
  BagEmptyEquipment,

  kCount  ///< the number of entries the label table must have
};
}  // namespace LabelIndex
