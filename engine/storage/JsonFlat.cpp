// The quick reading of the texts saves are made of: one object whose members are plain
// values or lists of texts, in ASCII. Anything else (nesting, \u escapes, other bytes,
// repeated members, numbers out of range, malformed text) is left to the JSON library, so
// what is read, and what is logged, never differs from the library's reading.

#include <charconv>
#include <cstring>

#include "engine/storage/Json.h"
#include "engine/storage/JsonPlain.h"

namespace engine::json::detail {
namespace {

class Scanner {
 public:
  explicit Scanner(std::string_view text) : p_(text.data()), end_(text.data() + text.size()) {}

  void Space() {
    while (p_ < end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\n' || *p_ == '\r')) ++p_;
  }
  bool Take(char c) {
    Space();
    if (p_ < end_ && *p_ == c) {
      ++p_;
      return true;
    }
    return false;
  }
  bool AtEnd() {
    Space();
    return p_ == end_;
  }
  char Peek() {
    Space();
    return p_ < end_ ? *p_ : '\0';
  }

  // A string after its opening quote, unescaped into out.
  bool String(std::string& out) {
    out.clear();
    const char* run = p_;
    p_ = SkipPlain(p_, end_);
    if (p_ < end_ && *p_ == '"') {  // no escapes: the common case, copied at once
      out.assign(run, static_cast<size_t>(p_ - run));
      ++p_;
      return true;
    }
    // Room for the whole string at once: long escaped texts (the records of a list)
    // would otherwise grow step by step.
    out.reserve(static_cast<size_t>(p_ - run) + Extent());
    out.append(run, static_cast<size_t>(p_ - run));
    for (;;) {
      if (p_ >= end_) return false;
      const char c = *p_++;
      if (c == '"') return true;
      if (c != '\\' || p_ >= end_) return false;  // a control or non-ASCII byte
      switch (*p_++) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        default:
          return false;  // \u and anything else
      }
      const char* next = p_;
      p_ = SkipPlain(p_, end_);
      out.append(next, static_cast<size_t>(p_ - next));
    }
  }

  bool Number(FlatValue& v) {
    const char* start = p_;
    if (p_ < end_ && *p_ == '-') ++p_;
    if (p_ >= end_ || !Digit(*p_)) return false;
    if (*p_ == '0')
      ++p_;
    else
      while (p_ < end_ && Digit(*p_)) ++p_;
    bool whole = true;
    if (p_ < end_ && *p_ == '.') {
      whole = false;
      ++p_;
      if (p_ >= end_ || !Digit(*p_)) return false;
      while (p_ < end_ && Digit(*p_)) ++p_;
    }
    if (p_ < end_ && (*p_ == 'e' || *p_ == 'E')) {
      whole = false;
      ++p_;
      if (p_ < end_ && (*p_ == '+' || *p_ == '-')) ++p_;
      if (p_ >= end_ || !Digit(*p_)) return false;
      while (p_ < end_ && Digit(*p_)) ++p_;
    }
    std::from_chars_result r;
    if (!whole) {
      v.kind = FlatValue::Float;
      r = std::from_chars(start, p_, v.d);
    } else if (*start == '-') {
      v.kind = FlatValue::Signed;
      r = std::from_chars(start, p_, v.i);
    } else {
      v.kind = FlatValue::Unsigned;
      r = std::from_chars(start, p_, v.u);
    }
    return r.ec == std::errc() && r.ptr == p_;  // out of range: the library reads it as a float
  }

  bool Word(const char* word) {
    const size_t n = std::strlen(word);
    if (static_cast<size_t>(end_ - p_) < n || std::memcmp(p_, word, n) != 0) return false;
    p_ += n;
    return true;
  }

 private:
  // Bytes from p_ up to the closing quote of its string (or to the end), escapes whole.
  size_t Extent() const {
    const char* q = p_;
    while (q < end_ && *q != '"') {
      if (*q == '\\' && end_ - q < 2) break;
      q = SkipPlain(q + (*q == '\\' ? 2 : 1), end_);
    }
    return static_cast<size_t>(q - p_);
  }
  static bool Digit(char c) { return c >= '0' && c <= '9'; }
  const char* p_;
  const char* end_;
};

bool Value(Scanner& s, FlatValue& v) {
  switch (s.Peek()) {
    case '"':
      s.Take('"');
      v.kind = FlatValue::String;
      return s.String(v.text);
    case 't':
      v.kind = FlatValue::True;
      return s.Word("true");
    case 'f':
      v.kind = FlatValue::False;
      return s.Word("false");
    case '[':
      s.Take('[');
      v.kind = FlatValue::Texts;
      v.texts.clear();
      if (s.Take(']')) return true;
      do {
        if (!s.Take('"')) return false;
        v.texts.emplace_back();
        if (!s.String(v.texts.back())) return false;
      } while (s.Take(','));
      return s.Take(']');
    default:
      return s.Number(v);  // null, objects and the rest are not flat
  }
}

}  // namespace

const FlatValue* FlatObject::find(std::string_view name) const {
  // Members come in the order records list them: look where the last one was found first.
  const size_t n = count;
  for (size_t k = 0; k < n; ++k) {
    const size_t at = (hint + k) % n;
    if (members[at].first == name) {
      hint = at + 1;
      return &members[at].second;
    }
  }
  return nullptr;
}

bool ParseFlat(std::string_view text, FlatObject& out) {
  Scanner s(text);
  out.count = 0;
  out.hint = 0;
  if (!s.Take('{')) return false;
  if (!s.Take('}')) {
    do {
      if (!s.Take('"')) return false;
      if (out.count == out.members.size()) out.members.emplace_back();
      auto& [name, v] = out.members[out.count];
      if (!s.String(name) || !s.Take(':')) return false;
      for (size_t m = 0; m < out.count; ++m)
        if (out.members[m].first == name) return false;  // which of two the library keeps is its business
      if (!Value(s, v)) return false;
      ++out.count;
    } while (s.Take(','));
    if (!s.Take('}')) return false;
  }
  return s.AtEnd();
}

template <class T>
static bool Integer(const FlatValue& in, T& out) {
  if (in.kind == FlatValue::Unsigned && std::in_range<T>(in.u)) return out = static_cast<T>(in.u), true;
  if (in.kind == FlatValue::Signed && std::in_range<T>(in.i)) return out = static_cast<T>(in.i), true;
  return false;
}

template <class T>
static bool Floating(const FlatValue& in, T& out) {
  // Integers convert straight to T, as the library's reading does.
  if (in.kind == FlatValue::Unsigned) return out = static_cast<T>(in.u), true;
  if (in.kind == FlatValue::Signed) return out = static_cast<T>(in.i), true;
  return in.kind == FlatValue::Float && NumberToFloat(in.d, out);
}

bool ReadFlat(FlatValue& in, std::string* out) {
  if (in.kind != FlatValue::String) return false;
  if (out) *out = std::move(in.text);
  return true;
}
bool ReadFlat(FlatValue& in, bool* out) {
  if (in.kind != FlatValue::True && in.kind != FlatValue::False) return false;
  if (out) *out = in.kind == FlatValue::True;
  return true;
}
bool ReadFlat(FlatValue& in, std::vector<std::string>* out) {
  if (in.kind != FlatValue::Texts) return false;
  if (out) *out = std::move(in.texts);
  return true;
}
#define FORJARIA_FLAT_NUMBER(T, How)     \
  bool ReadFlat(FlatValue& in, T* out) { \
    T v{};                               \
    if (!How(in, v)) return false;       \
    if (out) *out = v;                   \
    return true;                         \
  }
FORJARIA_FLAT_NUMBER(int32_t, Integer)
FORJARIA_FLAT_NUMBER(uint32_t, Integer)
FORJARIA_FLAT_NUMBER(int64_t, Integer)
FORJARIA_FLAT_NUMBER(uint64_t, Integer)
FORJARIA_FLAT_NUMBER(float, Floating)
FORJARIA_FLAT_NUMBER(double, Floating)
#undef FORJARIA_FLAT_NUMBER

}  // namespace engine::json::detail
