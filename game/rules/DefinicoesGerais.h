#pragma once
// The game's tuning constants and formulas: progression, production, formatting and the
// activity credited while the game was closed. A static holder; the constants never change.

#include <cstdint>
#include <string>
#include <utility>

#include "engine/scene/Math.h"
#include "engine/time/Clocks.h"
#include "engine/ui/Text.h"
#include "game/rules/Producao.h"

class DefinicoesGerais {
 public:
  static constexpr float porcentagemGold = 10;
  static constexpr float multiplicadorForcaNecessaria = 1.5f;
  static constexpr float baseReducaoDestreza = 0.2f;
  static constexpr int32_t multiplicadorTempoOffline = 300;
  static constexpr float multiplicadorEfficienciaOffline = 100;
  static constexpr engine::Color azulClaro{0, 0.7f, 1, 1};
  // Working values of QuantidadeDeOres, rewritten by every call.
  static inline float forcaNecessariaMinerar = 1000;
  static inline int64_t quantidadeExtraMinerar = 1;

  // Progression.
  /// Experience needed to pass level (computed in double, then single precision).
  static float ExpToLvl(int32_t level);
  /// Gold for raising an attribute of this base value by one (truncated; a cost past
  /// the 64-bit range reads as the largest value).
  static uint64_t GoldForPointUp(int32_t level);
  /// Gold for ten raises in a row from level (wrapping sum).
  static uint64_t QtdGoldForLevelUpX10(int32_t level);
  /// Writes the price of one level (or of ten, X10) from level into the label, with its colour.
  static void UpdateGoldForLevelUp(engine::Text& text, int32_t level, bool X10);

  // Production (they read and change PlayerStats::stats and its inventory; defined in
  // game/production/, the floor above the record).
  /// Gold of one unit of the ore whatsMining after the greed bonus; never negative.
  static int32_t QuantidadeDeGold(const std::string& whatsMining);
  /// gold after the greed bonus (no overflow clamp in this form).
  static int32_t QuantidadeDeGold(int32_t gold);
  /// Seconds one action on an item of base time tempoAcao takes; at least 0.5.
  static float TempoDeAcao(float tempoAcao);
  /// One mining step: (ore, gold, experience); credits totals and experience unless
  /// norAddnorSell.
  static Producao<int64_t> QuantidadeDeOres(const std::string& whatsMining, bool autoSell, bool norAddnorSell,
                                            float dificuldade, float modificadorXP);
  /// One smithing ("Barra") or forging ("Equipamento") step; (0, 0, 0) and no change
  /// when a material is short.
  static Producao<int64_t> ItensForjadas(const std::string& currentAction, bool autoSell, const std::string& tipo);
  /// One refining step to grade iMelhoria (two pieces of the grade below per unit);
  /// (0, 0, 0) and no change when fewer than two are held.
  static Producao<int32_t> QuantidadeItensRefinados(const std::string& iCode, int32_t iMelhoria, bool autoSell,
                                                    const std::string& tipo);
  /// "Bronze Pickaxe +3" -> ("Bronze Pickaxe", 3); "" -> ("", 0); a name without "+"
  /// is its own base name at grade 0.
  static std::pair<std::string, int32_t> SplitIten(const std::string& item);

  // Formatting.
  /// Short-scale text ("15k", "9999m", "18Q") and the colour of its magnitude.
  static std::pair<std::string, engine::Color> FormatNumber(uint64_t valor);
  /// Sets the label's colour, then its text, to FormatNumber(valor); returns the text.
  static std::string FormatNumberText(engine::Text& text, uint64_t valor);
  static std::string FormatNumberText(engine::RichText& text, uint64_t valor);
  static std::string FromatNumberToString(uint64_t valor);
  /// "<days> <message 0> - <h>:<m>:<s>", no leading zeros.
  static std::string FormatTime(int32_t time);

  // Time away (TimeOffline in DefinicoesGeraisTempo.cpp; the settlement, which reads and
  // changes the record, in game/production/DefinicoesGeraisOffline.cpp).
  /// Whole seconds from when to now (UTC); negative for a moment in the future.
  static int32_t TimeOffline(engine::UtcTime when);
  /// Settles the stored crafting action for the time away; always true.
  static bool LoadOfflineActivity();
  /// What the settlement of LoadOfflineActivity made (AtividadeOffline's text), for the feed.
  static inline std::string ultimaAtividadeOffline;
  /// Runs the stored crafting action for the time away and clears it; a summary text.
  static std::string AtividadeOffline();
};
