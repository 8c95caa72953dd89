#pragma once
// What one production step yields: units made, gold credited, experience gained.

template <class T>
struct Producao {
  T quantidade = 0;
  T gold = 0;
  T exp = 0;
  friend bool operator==(const Producao&, const Producao&) = default;
};
