#include <map>

#include "engine/platform/Log.h"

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

  void SetTableText(std::string_view table, std::string_view key, std::string_view value) override {
    if (!IsTableName(table)) {
      log::Error("store: not a table name: " + std::string(table.substr(0, 80)));
      return;
    }
    auto it = tables_.find(table);
    if (it == tables_.end()) it = tables_.emplace(std::string(table), Texts{}).first;
    it->second.insert_or_assign(std::string(key), std::string(value));
  }

  std::string GetTableText(std::string_view table, std::string_view key, std::string_view def) const override {
    if (const auto t = tables_.find(table); t != tables_.end())
      if (const auto it = t->second.find(key); it != t->second.end()) return it->second;
    return std::string(def);
  }

  std::vector<std::pair<std::string, std::string>> TableTexts(std::string_view table) const override {
    const auto t = tables_.find(table);
    if (t == tables_.end()) return {};
    return {t->second.begin(), t->second.end()};
  }

 protected:
  void OpenGroup() override {
    snapshot_ = values_;
    tablesSnapshot_ = tables_;
  }

  void CloseGroup(bool keep) override {
    if (!keep) {
      values_ = std::move(snapshot_);
      tables_ = std::move(tablesSnapshot_);
    }
    snapshot_.clear();
    tablesSnapshot_.clear();
  }

 private:
  using Map = std::map<std::string, PrefValue, std::less<>>;
  using Texts = std::map<std::string, std::string, std::less<>>;
  using Tables = std::map<std::string, Texts, std::less<>>;

  void Put(std::string_view key, PrefValue value) {
    const auto it = values_.find(key);
    if (it != values_.end())
      it->second = std::move(value);
    else
      values_.emplace(std::string(key), std::move(value));
  }

  Map values_;
  Map snapshot_;
  Tables tables_;
  Tables tablesSnapshot_;
};

}  // namespace

std::unique_ptr<PrefStore> OpenMemoryStore() { return std::make_unique<MemoryStore>(); }

}  // namespace engine
