#pragma once
// Scene labels are bound to the label table by position; these names keep bare numbers out of scene code.

namespace LabelIndex {
// Start panel
inline constexpr int GameTitle = 0;
inline constexpr int StartButton = 1;
inline constexpr int Loading = 2;
inline constexpr int GameTagline = 3;
inline constexpr int AutoSell = 4;
inline constexpr int ActionProgress = 5;
inline constexpr int NoActionRunning = 6;

// Navigation tabs
inline constexpr int TabMining = 7;
inline constexpr int TabSmithing = 8;
inline constexpr int TabForging = 9;
inline constexpr int TabRefining = 10;
inline constexpr int TabStatus = 11;
inline constexpr int TabInventory = 12;
inline constexpr int TabStatistics = 13;
inline constexpr int TabEquipment = 14;
inline constexpr int TabMap = 15;
inline constexpr int TabSettings = 16;

// Shared words and buttons
inline constexpr int Gold = 17;
inline constexpr int Level = 18;
inline constexpr int Experience = 19;
inline constexpr int Close = 20;
inline constexpr int Back = 21;
inline constexpr int Confirm = 22;
inline constexpr int Cancel = 23;

// Mining screen: top panel, ore list and ore description
inline constexpr int MiningLevel = 24;
inline constexpr int MiningExp = 25;
inline constexpr int DiscoveredOres = 26;
inline constexpr int OreDetails = 27;
inline constexpr int OreDetailsHint = 28;

// Mining screen: deposits
inline constexpr int Deposits = 29;
inline constexpr int ToggleAllDeposits = 30;
inline constexpr int DepositMine = 31;
inline constexpr int DepositOrePerSecond = 32;
inline constexpr int DepositGoldPerSecond = 33;
inline constexpr int DepositExpPerSecond = 34;
inline constexpr int DepositOreLeft = 35;
inline constexpr int DepositDifficulty = 36;
inline constexpr int DepositExpModifier = 37;
inline constexpr int DepositClose = 38;
inline constexpr int CloseDepositQuestion = 39;
inline constexpr int CloseDepositCost = 40;
inline constexpr int ResearchDeposit = 41;
inline constexpr int BuySlot = 42;
inline constexpr int BuySlotPrice = 43;

// Mining screen: offline summary
inline constexpr int OfflineTitle = 44;
inline constexpr int OfflineOre = 45;
inline constexpr int OfflineGold = 46;
inline constexpr int OfflineExp = 47;
inline constexpr int OfflineTimeCounted = 48;
inline constexpr int OfflineContinue = 49;

// Smithing, forging and refining screens
inline constexpr int SmithingHeading = 50;
inline constexpr int BarDetails = 51;
inline constexpr int ForgingHeading = 52;
inline constexpr int PieceDetails = 53;
inline constexpr int RefiningHeading = 54;
inline constexpr int RefiningHint = 55;
inline constexpr int RefiningDetails = 56;
inline constexpr int CraftingHint = 57;

// Status panel
inline constexpr int StatusTitle = 58;
inline constexpr int SmithingLevel = 59;
inline constexpr int SmithingExp = 60;
inline constexpr int AttributeTotal = 61;
inline constexpr int FreePoints = 62;
inline constexpr int Resets = 63;
inline constexpr int TimePlayed = 64;
inline constexpr int BaseValue = 65;
inline constexpr int BonusValue = 66;
inline constexpr int ResetButton = 67;
inline constexpr int ResetInfo = 68;

// Attribute panel: the seven attributes and what they do
inline constexpr int AttributesTitle = 69;
inline constexpr int AttributesHint = 70;
inline constexpr int Strength = 71;
inline constexpr int StrengthInfo = 72;
inline constexpr int Dexterity = 73;
inline constexpr int DexterityInfo = 74;
inline constexpr int Greed = 75;
inline constexpr int GreedInfo = 76;
inline constexpr int Luck = 77;
inline constexpr int LuckInfo = 78;
inline constexpr int Discovery = 79;
inline constexpr int DiscoveryInfo = 80;
inline constexpr int OfflineTime = 81;
inline constexpr int OfflineTimeInfo = 82;
inline constexpr int OfflineEfficiency = 83;
inline constexpr int OfflineEfficiencyInfo = 84;

// Information feed and inventory
inline constexpr int FeedTitle = 85;
inline constexpr int FilterAll = 86;
inline constexpr int FilterOres = 87;
inline constexpr int FilterBars = 88;
inline constexpr int FilterEquipment = 89;

// Statistics: lifetime totals
inline constexpr int StatsTitle = 90;
inline constexpr int StatsTotalGold = 91;
inline constexpr int StatsOresMined = 92;
inline constexpr int StatsBarsMade = 93;
inline constexpr int StatsEquipmentForged = 94;
inline constexpr int StatsEquipmentRefined = 95;
inline constexpr int StatsMiningLevels = 96;
inline constexpr int StatsSmithingLevels = 97;

// Equipment selection
inline constexpr int EquippedTool = 98;
inline constexpr int ChoosePickaxe = 99;
inline constexpr int EquipHint = 100;

// Island map
inline constexpr int MapTitle = 101;
inline constexpr int MaxIslands = 102;
inline constexpr int MapHint = 103;
inline constexpr int EnterDungeon = 104;

// Dungeon controls
inline constexpr int DungeonTitle = 105;
inline constexpr int DungeonAttack = 106;
inline constexpr int DungeonPowerStrike = 107;
inline constexpr int DungeonBlock = 108;
inline constexpr int DungeonShield = 109;
inline constexpr int DungeonHealth = 110;
inline constexpr int BackToForge = 111;

// Settings: language
inline constexpr int Language = 112;
inline constexpr int LanguageEnglish = 113;
inline constexpr int LanguagePortuguese = 114;

// Leaderboards and sign-in
inline constexpr int Leaderboards = 115;
inline constexpr int SignIn = 116;
inline constexpr int SignInHint = 117;

// Save deletion
inline constexpr int DeleteSave = 118;
inline constexpr int DeleteSaveQuestion = 119;
inline constexpr int DeleteSaveConfirm = 120;
}  // namespace LabelIndex
