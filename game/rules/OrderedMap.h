#pragma once
// A small map keyed by text that iterates in insertion order. The catalogue and the
// material lists hold a few dozen entries at most, and the screens list them in the order
// they were added, so a vector searched in place is all that is needed.

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

template <class V>
class OrderedMap {
 public:
  using Entry = std::pair<std::string, V>;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const Entry& e : entries) insert(e.first, e.second);
  }

  /// Adds key at the end. Keys are unique: adding one that is there already is a fault.
  void insert(std::string key, V value) {
    if (contains(key)) throw std::logic_error("OrderedMap: duplicate key " + key);
    entries_.emplace_back(std::move(key), std::move(value));
  }

  const V* find(std::string_view key) const {
    for (const Entry& e : entries_)
      if (e.first == key) return &e.second;
    return nullptr;
  }
  bool contains(std::string_view key) const { return find(key) != nullptr; }
  /// The value under key; a key that is not there is an error of the caller.
  const V& at(std::string_view key) const {
    if (const V* v = find(key)) return *v;
    throw std::out_of_range("OrderedMap: no entry " + std::string(key));
  }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};
