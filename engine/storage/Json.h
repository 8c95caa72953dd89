#pragma once
// Plain records to and from JSON text, for the saves kept in the preference store.
//
// A record lists its stored members, in order, with a member template:
//   template <class V> void Fields(V& v) { v("nome", nome); v("level", level); }
// Members may be std::string, bool, int32_t, uint32_t, int64_t, uint64_t, float, double,
// std::vector of any of these, or other records.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine::json {

/// A parsed JSON value; objects keep their members in text order.
using Value = nlohmann::ordered_json;

/// What a read left out of a record, one line per member, for the caller to report.
using Dropped = std::vector<std::string>;

/// Deepest nesting of arrays and objects read from outside text: far above any save or
/// data file, far below what would exhaust the stack of the recursive walks over a value.
inline constexpr int kMaxDepth = 256;

/// True when no array or object in text lies more than max levels deep (text need not be
/// valid JSON: brackets inside strings do not count).
bool WithinDepth(std::string_view text, int max = kMaxDepth);

/// The value in text, or nullopt when text is not JSON, holds a NUL or is nested deeper
/// than kMaxDepth. A member named twice in one object keeps its last value (as the library
/// does); with repeated, each such member adds a line to it, so that the caller can refuse
/// the text or keep it aside. With error, a text not read says why there ("nested deeper
/// than 256 levels", "not valid JSON (...)" with the place of the fault). Every reader of
/// outside text goes through here. Never throws.
std::optional<Value> Parse(std::string_view text, Dropped* repeated = nullptr, std::string* error = nullptr);

/// The shortest text that reads back to the same float ("0.2", "5", "1e+20"); "-0.0" for
/// negative zero, "0" for NaN and infinities, which JSON cannot hold.
std::string FloatText(float value);

namespace detail {

// The primitives, one overload per member type. Write* append the JSON text of a value
// and return false when it had to be replaced (a NaN written as 0). Read* set out and
// return true only when in holds a value of exactly that type and range.
void WriteString(std::string& out, std::string_view text);
bool WriteValue(std::string& out, const std::string& value);
bool WriteValue(std::string& out, bool value);
bool WriteValue(std::string& out, int32_t value);
bool WriteValue(std::string& out, uint32_t value);
bool WriteValue(std::string& out, int64_t value);
bool WriteValue(std::string& out, uint64_t value);
bool WriteValue(std::string& out, float value);
bool WriteValue(std::string& out, double value);
bool ReadValue(const Value& in, std::string& out);
bool ReadValue(const Value& in, bool& out);
bool ReadValue(const Value& in, int32_t& out);
bool ReadValue(const Value& in, uint32_t& out);
bool ReadValue(const Value& in, int64_t& out);
bool ReadValue(const Value& in, uint64_t& out);
bool ReadValue(const Value& in, float& out);
bool ReadValue(const Value& in, double& out);

bool NumberToFloat(double number, float& out);
bool NumberToFloat(double number, double& out);

// The quick reading of flat texts (JsonFlat.cpp): an object of plain values and lists of
// texts only. ReadFlat checks (out null) or takes (moving texts) one value.
struct FlatValue {
  enum Kind { String, Unsigned, Signed, Float, True, False, Texts } kind = String;
  std::string text;
  uint64_t u = 0;
  int64_t i = 0;
  double d = 0;
  std::vector<std::string> texts;
};
struct FlatObject {
  // The first count entries are the object's members; the rest keep their room for the
  // next text, so reading many records of one shape allocates little.
  std::vector<std::pair<std::string, FlatValue>> members;
  size_t count = 0;
  mutable size_t hint = 0;
  const FlatValue* find(std::string_view name) const;
};
/// False for anything but a flat object in ASCII without \u escapes or repeated members.
bool ParseFlat(std::string_view text, FlatObject& out);
bool ReadFlat(FlatValue& in, std::string* out);
bool ReadFlat(FlatValue& in, bool* out);
bool ReadFlat(FlatValue& in, int32_t* out);
bool ReadFlat(FlatValue& in, uint32_t* out);
bool ReadFlat(FlatValue& in, int64_t* out);
bool ReadFlat(FlatValue& in, uint64_t* out);
bool ReadFlat(FlatValue& in, float* out);
bool ReadFlat(FlatValue& in, double* out);
bool ReadFlat(FlatValue& in, std::vector<std::string>* out);

void LogReplaced(std::string_view member);
std::string IgnoredText(std::string_view member, const Value& got);
void LogIgnored(std::string_view member, const Value& got, Dropped* dropped);
void LogNotObject(std::string_view text);
std::string Indexed(std::string_view member, size_t index);

struct FieldProbe {
  template <class T>
  void operator()(const char*, T&) {}
};

template <class R>
concept Record = requires(R& record, FieldProbe& probe) {
  record.Fields(probe);
};

template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

class Writer {
 public:
  Writer(std::string& out, std::string_view path) : out_(out), path_(path) {}

  template <class T>
  void operator()(const char* name, const T& value) {
    if (!first_) out_ += ',';
    first_ = false;
    WriteString(out_, name);
    out_ += ':';
    Put(value, name);
  }

  template <class R>
  static void PutRecord(std::string& out, const R& record, std::string_view path) {
    out += '{';
    Writer writer(out, path);
    // Fields is one template for reading and writing, so it is not const; the writer
    // only reads through it.
    const_cast<R&>(record).Fields(writer);
    out += '}';
  }

 private:
  template <class T>
  void Put(const T& value, std::string_view name) {
    if constexpr (Record<T>) {
      PutRecord(out_, value, Member(name) + '.');
    } else if constexpr (IsVector<T>::value) {
      using Item = typename T::value_type;
      out_ += '[';
      for (size_t i = 0; i < value.size(); ++i) {
        if (i > 0) out_ += ',';
        // Only containers need the item's name on the way down; a plain item names itself on failure.
        if constexpr (Record<Item> || IsVector<Item>::value) {
          Put(value[i], Indexed(name, i));
        } else if (!WriteValue(out_, static_cast<const Item&>(value[i]))) {
          LogReplaced(Member(Indexed(name, i)));
        }
      }
      out_ += ']';
    } else if (!WriteValue(out_, value)) {
      LogReplaced(Member(name));
    }
  }

  std::string Member(std::string_view name) const { return std::string(path_) + std::string(name); }

  std::string& out_;
  std::string_view path_;
  bool first_ = true;
};

class Reader {
 public:
  Reader(const Value& object, std::string path, Dropped* dropped)
      : object_(object), path_(std::move(path)), dropped_(dropped) {}

  template <class T>
  void operator()(const char* name, T& field) {
    if (dropped_) known_.emplace_back(name);
    const auto it = object_.find(name);
    if (it == object_.end()) return;
    const std::string member = path_ + name;
    if (!Take(*it, field, member, dropped_)) LogIgnored(member, *it, dropped_);
  }

  // Sets field from in; false, with field untouched, when in does not fit it.
  template <class T>
  static bool Take(const Value& in, T& field, const std::string& member, Dropped* dropped) {
    if constexpr (Record<T>) {
      if (!in.is_object()) return false;
      Reader reader(in, member + '.', dropped);
      field.Fields(reader);
      reader.NoteUnknown();
      return true;
    } else if constexpr (IsVector<T>::value) {
      if (!in.is_array()) return false;
      T items;
      items.reserve(in.size());
      using Item = typename T::value_type;
      for (size_t i = 0; i < in.size(); ++i) {
        Item item{};
        bool ok;
        if constexpr (Record<Item> || IsVector<Item>::value)
          ok = Take(in[i], item, Indexed(member, i), dropped);
        else
          ok = ReadValue(in[i], item);
        if (!ok) return false;
        items.push_back(std::move(item));
      }
      field = std::move(items);
      return true;
    } else {
      return ReadValue(in, field);
    }
  }

  // Members the record does not have are left out too (only counted when asked for).
  void NoteUnknown() const {
    if (!dropped_) return;
    for (auto it = object_.begin(); it != object_.end(); ++it) {
      bool known = false;
      for (const char* name : known_) known = known || it.key() == name;
      if (!known) dropped_->push_back("unknown member \"" + path_ + it.key() + "\"");
    }
  }

 private:
  const Value& object_;
  std::string path_;
  Dropped* dropped_;
  std::vector<const char*> known_;
};

// Reads a record from a flat object in two passes: the first checks that every member the
// record has is there with a value the field takes (and that the record is flat itself),
// the second takes them. A record the first pass refuses is read by the library instead,
// with its logging of what does not fit.
class FlatReader {
 public:
  FlatReader(FlatObject& object, bool take) : object_(object), take_(take) {}
  bool ok() const { return ok_; }

  template <class T>
  void operator()(const char* name, T& field) {
    if constexpr (Record<T> || (IsVector<T>::value && !std::is_same_v<T, std::vector<std::string>>)) {
      ok_ = false;
    } else {
      FlatValue* v = const_cast<FlatValue*>(object_.find(name));
      if (!v) return;
      ++found_;
      if (!ReadFlat(*v, take_ ? &field : static_cast<T*>(nullptr))) ok_ = false;
    }
  }
  /// Every member of the object is one the record has (members and fields are each unique).
  bool all_known() const { return found_ == object_.count; }

 private:
  FlatObject& object_;
  bool take_;
  bool ok_ = true;
  size_t found_ = 0;
};

}  // namespace detail

/// One JSON object holding the record's members in Fields order, with no whitespace.
template <detail::Record R>
std::string ToText(const R& record) {
  std::string out;
  detail::Writer::PutRecord(out, record, "");
  return out;
}

/// Appends ToText(record) to out.
template <detail::Record R>
void AppendText(std::string& out, const R& record) {
  detail::Writer::PutRecord(out, record, "");
}

namespace detail {
/// Overwrite through the JSON library's own value, whatever the text holds.
template <Record R>
bool OverwriteThroughValue(R& record, std::string_view text, Dropped* dropped = nullptr) {
  const std::optional<Value> value = Parse(text, dropped);
  if (!value || !value->is_object()) {
    LogNotObject(text);
    return false;
  }
  Reader reader(*value, "", dropped);
  record.Fields(reader);
  reader.NoteUnknown();
  return true;
}

struct FieldNames {
  std::vector<const char*> names;
  template <class T>
  void operator()(const char* name, T&) {
    names.push_back(name);
  }
};

/// Adds to dropped each member of a flat object read into record that record does not have.
template <Record R>
void NoteUnknownFlat(R& record, const FlatObject& flat, Dropped& dropped) {
  FieldNames fields;
  record.Fields(fields);
  for (size_t m = 0; m < flat.count; ++m) {
    const std::string& name = flat.members[m].first;
    bool known = false;
    for (const char* field : fields.names) known = known || name == field;
    if (!known) dropped.push_back("unknown member \"" + name + "\"");
  }
}
}  // namespace detail

/// Sets each member of record that text holds with a valid value; absent members keep
/// their value, unknown ones are ignored, invalid ones are logged and kept. False, with
/// record untouched, when text is not a JSON object. With dropped, every member left out
/// (invalid or unknown) is added to it, so the caller can keep the text. Never throws.
template <detail::Record R>
bool Overwrite(R& record, std::string_view text, Dropped* dropped = nullptr) {
  // Stored texts are flat: those are read without building a JSON value, to the same
  // result; anything else goes through the library.
  thread_local detail::FlatObject flat;  // kept between calls for its room
  if (detail::ParseFlat(text, flat)) {
    detail::FlatReader check(flat, false);
    record.Fields(check);
    if (check.ok()) {
      detail::FlatReader take(flat, true);
      record.Fields(take);
      if (dropped && !take.all_known()) detail::NoteUnknownFlat(record, flat, *dropped);
      return true;
    }
  }
  return detail::OverwriteThroughValue(record, text, dropped);
}

/// A default record overwritten from text, or nullopt when text is not a JSON object.
template <detail::Record R>
std::optional<R> FromText(std::string_view text, Dropped* dropped = nullptr) {
  R record{};
  if (!Overwrite(record, text, dropped)) return std::nullopt;
  return record;
}

}  // namespace engine::json
