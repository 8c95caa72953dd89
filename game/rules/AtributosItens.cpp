/*
 * Sets up a catalogue entry and turns it into text in the player's language. The requirements text
 * looks codes up in the shared catalogue, so calling it while that catalogue is being built would
 * start another build.
 */
#include "game/rules/AtributosItens.h"

#include <utility>

#include "game/rules/DefinicoesItens.h"
#include "game/rules/TextTables.h"

AtributosItens::AtributosItens(std::vector<std::string> nomes, std::string tipoItem, int32_t lvl, int32_t xp,
                               int32_t valor, int32_t forcaItem, int32_t destrezaItem, engine::Color cor,
                               Requisitos materiais)
    : nome(std::move(nomes)),
      tipo(std::move(tipoItem)),
      level(lvl),
      exp(xp),
      gold(valor),
      forca(forcaItem),
      destreza(destrezaItem),
      color(cor),
      requisitos(std::move(materiais)) {
  // Level 30 gives 15 seconds for an ore and 45 for anything else. The member tipo is tested
  // because tipoItem has already been moved from.
  tempoFabricacao = static_cast<float>(level) * (tipo == "Minerio" ? 0.5f : 1.5f);
}

std::string AtributosItens::GetNome() const {
  // Names are chosen when read, so a language switch needs no rebuild.
  if (texts::Language() == "pt_br") return GetNomeLanguage(1);
  return GetNomeLanguage(0);
}

std::string AtributosItens::GetNomeLanguage(int32_t x) const {
  if (x < 0 || x > 1 || static_cast<size_t>(x) >= nome.size()) return "";
  return nome[static_cast<size_t>(x)];
}

std::string AtributosItens::GetRequisitos() const {
  std::string out;
  for (const auto& [code, quantidade] : requisitos) {
    const AtributosItens* item = DefinicoesItens::ores().find(code);
    if (!item) item = DefinicoesItens::barras().find(code);
    if (!item) item = DefinicoesItens::equipamentos().find(code);
    // A code found in none of the three maps keeps its line, with an empty name before the
    // quantity.
    out += item ? item->GetNome() : std::string();
    out += " : " + std::to_string(quantidade) + "\r\n";
  }
  return out;
}
