#pragma once
// The dungeon's shared combat state. It lives for the whole run of the program: facing,
// health, the block flag and both hand names carry over from one visit to the next.

#include <string>

class CombateStats {
 public:
  static void SetDirecao(float x) { direcao = x; }
  static float GetDirecao() { return direcao; }
  /// Stores x, lowered to 1 when above it.
  static void SetVida(float x) { vida = x > 1 ? 1.0f : x; }
  /// Takes x off; a bar that would reach 0 or less is refilled (the hero cannot die).
  static void RemoveVida(float x) {
    vida = vida - x;
    if (!(vida > 0)) vida = 1;
  }
  static float GetVida() { return vida; }
  static void SetDefendeu(bool b) { defendeu = b; }
  static bool GetDefendeu() { return defendeu; }
  static void Set1Mao(const std::string& s) { nome1Mao = s; }
  static const std::string& Get1Mao() { return nome1Mao; }
  static void Set2Mao(const std::string& s) { nome2Mao = s; }
  static const std::string& Get2Mao() { return nome2Mao; }

  /// Back to the values a run starts with (tests).
  static void Reset() {
    direcao = 1;
    vida = 1;
    defendeu = false;
    nome1Mao = "Excalibur";
    nome2Mao = "Escudo";
  }

  static inline float direcao = 1;
  static inline float vida = 1;
  static inline bool defendeu = false;
  static inline std::string nome1Mao = "Excalibur";
  static inline std::string nome2Mao = "Escudo";
};
