/*
 * Keeps texts and integers in an ordered map, so entries list in ascending key order and a lookup
 * by string_view builds no string. Writes change the live map at once. Opening a group copies that
 * map, and closing it without keeping puts the copy back.
 */
#include <map>

#include "engine/storage/GroupedStore.h"

namespace engine {
namespace {

class MemoryStore final : public GroupedStore {
 public:
  void SetString(std::string_view key, std::string_view value) override {
    Put(key, PrefValue(std::in_place_type<std::string>, value));
  }

  std::string GetString(std::string_view key, std::string_view def) const override {
    const auto it = values_.find(key);
    if (it != values_.end())
      if (const auto* text = std::get_if<std::string>(&it->second)) return *text;
    return std::string(def);
  }

  void SetInt(std::string_view key, int64_t value) override { Put(key, PrefValue(value)); }

  int64_t GetInt(std::string_view key, int64_t def) const override {
    const auto it = values_.find(key);
    if (it != values_.end())
      if (const auto* number = std::get_if<int64_t>(&it->second)) return *number;
    return def;
  }

  bool HasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }

  void DeleteKey(std::string_view key) override {
    const auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
  }

  void DeleteAll() override { values_.clear(); }

  std::vector<PrefEntry> Entries() const override {
    std::vector<PrefEntry> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_) out.push_back({key, value});
    return out;
  }

 protected:
  // There is one snapshot, so opening again before CloseGroup would overwrite the state to go back
  // to.
  void OpenGroup() override { snapshot_ = values_; }

  void CloseGroup(bool keep) override {
    if (!keep) values_ = std::move(snapshot_);
    // Needed after a keep to free the copy, and after the move, which leaves the snapshot in an
    // unspecified state.
    snapshot_.clear();
  }

 private:
  using Map = std::map<std::string, PrefValue, std::less<>>;

  // Searches by view first, so a key string is built just for a new entry; replacing may change
  // the kind, as when SetInt follows SetString.
  void Put(std::string_view key, PrefValue value) {
    const auto it = values_.find(key);
    if (it != values_.end())
      it->second = std::move(value);
    else
      values_.emplace(std::string(key), std::move(value));
  }

  Map values_;
  Map snapshot_;
};

}  // namespace

std::unique_ptr<PrefStore> OpenMemoryStore() { return std::make_unique<MemoryStore>(); }

}  // namespace engine
