// The price labels of the attribute buttons.

#include "game/rules/DefinicoesGerais.h"

void DefinicoesGerais::UpdateGoldForLevelUp(engine::Text& text, int32_t level, bool X10) {
  FormatNumberText(text, X10 ? QtdGoldForLevelUpX10(level) : GoldForPointUp(level));
}
