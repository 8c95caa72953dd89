#pragma once
// One deposit: a vein of one ore with what is left of it, its difficulty and experience
// modifier, and the rates its worker published last (read by the offline settlement).

#include <cstdint>
#include <string>
#include <utility>

#include "game/rules/Producao.h"

class IndividualActionStats {
 public:
  std::string uniqueCode;
  std::string oreKey;
  std::string nome;
  int64_t quantidade = 0;
  // A stored record that lacks these reads as an ordinary deposit, not a free one.
  float dificuldade = 1;
  float modificadorXP = 1;
  bool instanciado = false;
  int64_t ops = 0;
  int64_t gps = 0;
  int64_t eps = 0;
  bool autosell = false;

  IndividualActionStats() = default;
  IndividualActionStats(std::string c, std::string k, std::string n, int64_t qtd, float d, float mxp)
      : uniqueCode(std::move(c)),
        oreKey(std::move(k)),
        nome(std::move(n)),
        quantidade(qtd),
        dificuldade(d),
        modificadorXP(mxp) {}

  const std::string& GetOreKey() const { return oreKey; }
  const std::string& GetUniqueCode() const { return uniqueCode; }
  const std::string& GetNome() const { return nome; }
  int64_t GetQtd() const { return quantidade; }
  float GetDificuldade() const { return dificuldade; }
  float GetMXp() const { return modificadorXP; }
  bool GetInstanciado() const { return instanciado; }
  void SetInstanciado(bool b) { instanciado = b; }

  /// quantidade - x, but never below 0.
  void RemoveQtd(int64_t x) { quantidade = quantidade < x ? 0 : quantidade - x; }
  void SetOGEA(int64_t o, int64_t g, int64_t e, bool a) {
    ops = o;
    gps = g;
    eps = e;
    autosell = a;
  }
  /// (ops, gps, eps) with a gold rate of 0 unless the deposit sells its ore.
  Producao<int64_t> GetOGEA() const { return {ops, autosell ? gps : 0, eps}; }

  template <class V>
  void Fields(V& v) {
    v("uniqueCode", uniqueCode);
    v("oreKey", oreKey);
    v("nome", nome);
    v("quantidade", quantidade);
    v("dificuldade", dificuldade);
    v("modificadorXP", modificadorXP);
    v("instanciado", instanciado);
    v("ops", ops);
    v("gps", gps);
    v("eps", eps);
    v("autosell", autosell);
  }
};
