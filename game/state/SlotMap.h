#pragma once
// A map from names to records that keeps its entries in slots: a new entry takes the slot
// of the most recently removed entry that is still free, else a new slot at the end, and
// iteration goes through the slots in order. The stored inventory lists and the ties of
// the inventory's listing follow this order, so it must not change.
//
// Every access that may change the map (each non-const one, a pointer from find() or a
// walk over its entries included) gives it a new version, drawn from one count shared by
// all maps: a view that keeps the version it showed knows the map is as it was when the
// version is the same, whatever the map is, copied, moved or replaced.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace slot_map {
/// A number never handed out before.
inline uint64_t NextVersion() {
  static std::atomic<uint64_t> last{0};
  return last.fetch_add(1, std::memory_order_relaxed) + 1;
}
}  // namespace slot_map

template <class V>
class SlotMap {
 public:
  using Entry = std::pair<const std::string, V>;

  SlotMap() = default;
  SlotMap(const SlotMap& o) : slots_(o.slots_), free_(o.free_), index_(o.index_) {}
  SlotMap(SlotMap&& o) noexcept : slots_(std::move(o.slots_)), free_(std::move(o.free_)), index_(std::move(o.index_)) {
    o.Touch();
  }
  SlotMap& operator=(const SlotMap& o) {
    if (this != &o) {
      slots_ = o.slots_;
      free_ = o.free_;
      index_ = o.index_;
    }
    Touch();
    return *this;
  }
  SlotMap& operator=(SlotMap&& o) noexcept {
    slots_ = std::move(o.slots_);
    free_ = std::move(o.free_);
    index_ = std::move(o.index_);
    Touch();
    o.Touch();
    return *this;
  }

  /// Changes with every access that may have changed the map; never the same for two
  /// states of any maps.
  uint64_t Version() const { return version_; }

  template <bool Const>
  class Iterator {
   public:
    using Slots = std::conditional_t<Const, const std::vector<std::optional<Entry>>, std::vector<std::optional<Entry>>>;
    using reference = std::conditional_t<Const, const Entry&, Entry&>;
    Iterator(Slots* slots, size_t at) : slots_(slots), at_(at) { Skip(); }
    reference operator*() const { return *(*slots_)[at_]; }
    auto* operator->() const { return &**this; }
    Iterator& operator++() {
      ++at_;
      Skip();
      return *this;
    }
    bool operator==(const Iterator& o) const { return at_ == o.at_; }

   private:
    void Skip() {
      while (at_ < slots_->size() && !(*slots_)[at_]) ++at_;
    }
    Slots* slots_;
    size_t at_;
  };
  using iterator = Iterator<false>;
  using const_iterator = Iterator<true>;

  /// The record under name, or null; the map counts as changed (the pointer may write).
  V* find(std::string_view name) {
    Touch();
    const auto it = index_.find(name);
    return it == index_.end() ? nullptr : &slots_[it->second]->second;
  }
  const V* find(std::string_view name) const {
    const auto it = index_.find(name);
    return it == index_.end() ? nullptr : &slots_[it->second]->second;
  }
  bool contains(std::string_view name) const { return index_.find(name) != index_.end(); }
  /// The record under name; a name that is not there is an error of the caller.
  V& at(std::string_view name) {
    if (V* v = find(name)) return *v;
    throw std::out_of_range("no entry " + std::string(name));
  }
  const V& at(std::string_view name) const {
    if (const V* v = find(name)) return *v;
    throw std::out_of_range("no entry " + std::string(name));
  }

  /// Adds a new entry (false, and nothing changes, when name is there already).
  bool insert(const std::string& name, V value) {
    const auto [at, added] = index_.try_emplace(name, slots_.size());
    if (!added) return false;
    Touch();
    size_t slot;
    if (!free_.empty()) {
      slot = free_.back();
      free_.pop_back();
      slots_[slot].emplace(name, std::move(value));
    } else {
      slot = slots_.size();
      slots_.emplace_back(std::in_place, name, std::move(value));
    }
    at->second = slot;
    return true;
  }

  /// Room for n entries in all, so a restore of many does not move them as it goes.
  void reserve(size_t n) {
    slots_.reserve(n);
    index_.reserve(n);
  }

  /// Removes name's entry and frees its slot; false when there is none.
  bool erase(std::string_view name) {
    const auto it = index_.find(name);
    if (it == index_.end()) return false;
    Touch();
    slots_[it->second].reset();
    free_.push_back(it->second);
    index_.erase(it);
    return true;
  }

  /// Gives from's entry the name to, in the same slot; false (nothing changes) when from
  /// is not there or to is taken.
  bool rename(std::string_view from, const std::string& to) {
    const auto it = index_.find(from);
    if (it == index_.end() || contains(to)) return false;
    Touch();
    const size_t slot = it->second;
    V value = std::move(slots_[slot]->second);
    slots_[slot].emplace(to, std::move(value));
    index_.erase(it);
    index_.emplace(to, slot);
    return true;
  }

  void clear() {
    Touch();
    slots_.clear();
    free_.clear();
    index_.clear();
  }

  size_t size() const { return index_.size(); }
  bool empty() const { return index_.empty(); }

  // A walk that may write: the map counts as changed.
  iterator begin() {
    Touch();
    return iterator(&slots_, 0);
  }
  iterator end() {
    Touch();
    return iterator(&slots_, slots_.size());
  }
  const_iterator begin() const { return const_iterator(&slots_, 0); }
  const_iterator end() const { return const_iterator(&slots_, slots_.size()); }

 private:
  std::vector<std::optional<Entry>> slots_;
  std::vector<size_t> free_;  // most recently freed last
  // Names find their slots by hash; the order lives in the slots alone.
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
  };
  std::unordered_map<std::string, size_t, Hash, std::equal_to<>> index_;
  uint64_t version_ = slot_map::NextVersion();
  void Touch() { version_ = slot_map::NextVersion(); }
};
