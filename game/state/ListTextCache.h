#pragma once
// The stored text of a list of records (SerializeObjects::TextOf), written again only where
// the records changed. Each member of each record keeps the piece of the text it was last
// written as, with the value it was written from; a new text formats only the members whose
// value moved and joins the rest. Nothing is trusted to say what changed: every member is
// compared, so a record changed by any hand is written as it is now.

#include <bit>
#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/storage/Json.h"

// KeyOf(record) names a record, so that its pieces follow it when records before it go.
template <class R, auto KeyOf>
class ListTextCache {
 public:
  /// SerializeObjects::TextOf(list), byte for byte; valid until the next call.
  const std::string& TextOf(const std::vector<R>& list) {
    std::vector<Entry> next;
    next.reserve(list.size());
    size_t j = 0;  // the next entry of the last text not yet taken
    for (const R& record : list) {
      Entry entry;
      // The record at the same place, or the one after it when a record before went.
      if (j < entries_.size() && KeyOf(entries_[j].record) == KeyOf(record)) {
        entry = std::move(entries_[j++]);
      } else if (j + 1 < entries_.size() && KeyOf(entries_[j + 1].record) == KeyOf(record)) {
        entry = std::move(entries_[j + 1]);
        j += 2;
      }
      Update(entry, record);
      next.push_back(std::move(entry));
    }
    entries_ = std::move(next);

    last_.swap(text_);
    text_.clear();
    text_ += "{\"jsonList\":[";  // as SerializeObjects::TextOf writes it
    for (size_t i = 0; i < entries_.size(); ++i) {
      if (i) text_ += ',';
      // A record's text is one JSON string: the quotes around the escaped pieces. The
      // escaping goes character by character and every piece begins and ends on a plain
      // character, so escaped pieces joined are the escaped whole.
      text_ += "\"{";
      for (const std::string& piece : entries_[i].pieces) text_ += piece;
      text_ += "}\"";
    }
    text_ += "]}";
    changed_ = !written_ || text_ != last_;
    written_ = true;
    return text_;
  }
  /// False when the last TextOf gave the same text as the one before it.
  bool Changed() const { return changed_; }

 private:
  struct Entry {
    R record{};
    std::vector<std::string> pieces;  // per member: [","] "name":value, escaped
  };

  // Where each member of a record lies, in Fields order.
  struct Members {
    std::vector<const void*> at;
    template <class T>
    void operator()(const char*, T& field) {
      at.push_back(&field);
    }
  };

  template <class T>
  static bool Same(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
      // By bits: -0 and 0 are written apart; a NaN is written (and logged) every time.
      using Bits = std::conditional_t<sizeof(T) == 4, uint32_t, uint64_t>;
      return a == a && std::bit_cast<Bits>(a) == std::bit_cast<Bits>(b);
    } else if constexpr (std::is_same_v<T, std::string> || std::is_integral_v<T>) {
      return a == b;
    } else {
      return false;  // lists and nested records are written again
    }
  }

  // Room reused from record to record and save to save.
  struct Scratch {
    Members last;
    std::string member;
    std::string escaped;
  };

  // Writes the pieces of the members whose value differs from the entry's record.
  class Pieces {
   public:
    Pieces(Entry& entry, Scratch& scratch) : entry_(entry), fresh_(entry.pieces.empty()), s_(scratch) {
      s_.last.at.clear();
      if (!fresh_) const_cast<R&>(entry_.record).Fields(s_.last);
    }
    template <class T>
    void operator()(const char* name, T& value) {
      const size_t i = index_++;
      if (!fresh_ && Same(*static_cast<const T*>(s_.last.at[i]), value)) return;
      s_.member.clear();
      if (i) s_.member += ',';
      // The record writer itself, one member at a time: the same text for every type.
      engine::json::detail::Writer writer(s_.member, "");
      writer(name, static_cast<const T&>(value));
      s_.escaped.clear();
      engine::json::detail::WriteString(s_.escaped, s_.member);
      if (fresh_) entry_.pieces.emplace_back();
      entry_.pieces[i].assign(s_.escaped, 1, s_.escaped.size() - 2);  // without the quotes
    }

   private:
    Entry& entry_;
    bool fresh_;
    Scratch& s_;
    size_t index_ = 0;
  };

  void Update(Entry& entry, const R& record) {
    {
      Pieces pieces(entry, scratch_);
      const_cast<R&>(record).Fields(pieces);  // Fields is not const; it only reads here
    }
    entry.record = record;
  }

  std::vector<Entry> entries_;
  std::string text_;
  std::string last_;
  Scratch scratch_;
  bool written_ = false;
  bool changed_ = true;
};
