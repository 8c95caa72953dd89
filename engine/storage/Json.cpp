#include "engine/storage/Json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <unordered_set>

#include "engine/platform/Log.h"
#include "engine/storage/JsonPlain.h"

namespace engine::json {
namespace {

// A piece of outside text for a log line, cut short.
std::string Excerpt(std::string_view text) {
  constexpr size_t kLimit = 60;
  std::string out(text.substr(0, kLimit));
  if (text.size() > kLimit) out += "...";
  return out;
}

template <class T>
bool WriteNumber(std::string& out, T value) {
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) {
      out += '0';
      return false;
    }
    // "-0" would read back as the integer 0 and lose its sign.
    if (value == 0 && std::signbit(value)) {
      out += "-0.0";
      return true;
    }
  }
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  out.append(buffer, result.ptr);
  return true;
}

// nlohmann keeps a non-negative integer as unsigned and a negative one as signed, and its
// get<>() converts without looking; check the range of the field here.
template <class T>
bool ReadInteger(const Value& in, T& out) {
  if (in.is_number_unsigned()) {
    const auto number = in.get<uint64_t>();
    if (!std::in_range<T>(number)) return false;
    out = static_cast<T>(number);
    return true;
  }
  if (in.is_number_integer()) {
    const auto number = in.get<int64_t>();
    if (!std::in_range<T>(number)) return false;
    out = static_cast<T>(number);
    return true;
  }
  return false;  // a float, even 1.0, is not an integer member
}

// The float nearest the number whose nearest double is d. Going through double can land
// exactly on the midpoint of two floats (7.038531e-26 does), and the tie then breaks the
// wrong way; the float whose shortest text reads as d is the one that was written.
float NearestFloat(double d) {
  const float f = static_cast<float>(d);
  if (static_cast<double>(f) == d) return f;
  const float other = std::nextafter(f, d > static_cast<double>(f) ? HUGE_VALF : -HUGE_VALF);
  if (std::fabs(d - static_cast<double>(f)) != std::fabs(static_cast<double>(other) - d)) return f;
  for (const float candidate : {f, other}) {
    const std::string text = FloatText(candidate);
    double back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    if (back == d) return candidate;
  }
  return f;
}

float Narrow(double d, float*) { return NearestFloat(d); }
double Narrow(double d, double*) { return d; }

template <class T>
bool FloatFromDouble(double number, T& out) {
  if (!std::isfinite(number)) return false;
  // The shortest text of the largest float reads as a double a little above it; only
  // what would round to infinity is out of range.
  if (std::is_same_v<T, float> && std::fabs(number) >= 0x1.ffffffp+127) return false;
  out = Narrow(number, static_cast<T*>(nullptr));
  return true;
}

template <class T>
bool ReadFloating(const Value& in, T& out) {
  // Integers convert straight to T: going through double first could round twice.
  if (in.is_number_unsigned()) {
    out = static_cast<T>(in.get<uint64_t>());
    return true;
  }
  if (in.is_number_integer()) {
    out = static_cast<T>(in.get<int64_t>());
    return true;
  }
  if (!in.is_number_float()) return false;
  return FloatFromDouble(in.get<double>(), out);
}

// The library's message without its tag: "[json.exception.parse_error.101] parse error at
// line 1, column 2: ..." says "not valid JSON (parse error at line 1, column 2: ...)".
std::string NotValid(const nlohmann::json::exception& e) {
  std::string what = e.what();
  if (const size_t at = what.find("] "); at != std::string::npos) what = what.substr(at + 2);
  return "not valid JSON (" + what + ")";
}

// Why the library refuses text, with the place of the fault: read once more, this time
// with its exceptions, only when a caller asks.
std::string SyntaxError(std::string_view text) {
  try {
    [[maybe_unused]] const Value value = Value::parse(text.begin(), text.end());
  } catch (const nlohmann::json::exception& e) {
    return NotValid(e);
  }
  return "not valid JSON";
}

}  // namespace

bool WithinDepth(std::string_view text, int max) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\')
        ++i;  // the escaped character cannot end the string
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > max) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

std::optional<Value> Parse(std::string_view text, Dropped* repeated, std::string* error) {
  const auto refuse = [error](std::string why) -> std::optional<Value> {
    if (error) *error = std::move(why);
    return std::nullopt;
  };
  // Every walk over a value (dump, compare, copy) recurses: refuse what would overflow it.
  if (!WithinDepth(text)) {
    log::Warning("json: text nested deeper than " + std::to_string(kMaxDepth) + " levels; not read");
    return refuse("nested deeper than " + std::to_string(kMaxDepth) + " levels");
  }
  // The library stops at a NUL as at the end and takes what came before: that would drop
  // the rest unseen. JSON has no NUL outside strings, nor raw inside them.
  if (text.find('\0') != std::string_view::npos) return refuse("not valid JSON (it holds a NUL character)");
  // The member names of each object being read: a name met twice is a value the library
  // drops without a word.
  std::vector<std::unordered_set<std::string>> open;
  Dropped twice;
  const Value::parser_callback_t note = [&](int, Value::parse_event_t event, Value& parsed) {
    if (event == Value::parse_event_t::object_start) {
      open.emplace_back();
    } else if (event == Value::parse_event_t::object_end) {
      if (!open.empty()) open.pop_back();
    } else if (event == Value::parse_event_t::key && !open.empty() && parsed.is_string()) {
      const std::string& name = parsed.get_ref<const std::string&>();
      if (!open.back().insert(name).second) twice.push_back("repeated member \"" + Excerpt(name) + "\"");
    }
    return true;
  };
  try {
    Value value = Value::parse(text.begin(), text.end(), note, false);
    if (value.is_discarded()) return refuse(error ? SyntaxError(text) : "");
    if (repeated) repeated->insert(repeated->end(), twice.begin(), twice.end());
    return value;
  } catch (const nlohmann::json::exception& e) {
    return refuse(NotValid(e));
  }
}

std::string FloatText(float value) {
  std::string out;
  WriteNumber(out, value);
  return out;
}

namespace detail {

void WriteString(std::string& out, std::string_view text) {
  // Plain ASCII is escaped here, byte for byte as the JSON library writes it; anything
  // else goes through the library, where bad UTF-8 becomes U+FFFD rather than an
  // exception in the middle of a save. Record texts inside list texts are mostly short
  // runs between quotes, so the text is written through a pointer into room made first:
  // two bytes for each byte, and four more for each control byte met.
  static constexpr char kHex[] = "0123456789abcdef";
  const size_t start = out.size();
  out.resize(start + 2 * text.size() + 2);
  char* w = out.data() + start;
  *w++ = '"';
  const char* p = text.data();
  const char* const end = p + text.size();
  for (;;) {
    for (uint64_t word; end - p >= 8; p += 8, w += 8) {
      std::memcpy(&word, p, 8);
      if (!PlainWord(word)) break;
      std::memcpy(w, &word, 8);
    }
    while (p < end && IsPlain(*p)) *w++ = *p++;
    if (p == end) break;
    const unsigned char c = static_cast<unsigned char>(*p++);
    if (c >= 0x80) {
      out.resize(start);
      out += Value(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
      return;
    }
    char escaped = 0;
    switch (c) {
      case '"':
        escaped = '"';
        break;
      case '\\':
        escaped = '\\';
        break;
      case '\b':
        escaped = 'b';
        break;
      case '\t':
        escaped = 't';
        break;
      case '\n':
        escaped = 'n';
        break;
      case '\f':
        escaped = 'f';
        break;
      case '\r':
        escaped = 'r';
        break;
      default:
        break;
    }
    *w++ = '\\';
    if (escaped) {
      *w++ = escaped;
    } else {
      const size_t at = static_cast<size_t>(w - out.data());
      out.resize(out.size() + 4);
      w = out.data() + at;
      const char code[5] = {'u', '0', '0', kHex[c >> 4], kHex[c & 0xF]};
      std::memcpy(w, code, 5);
      w += 5;
    }
  }
  *w++ = '"';
  out.resize(static_cast<size_t>(w - out.data()));
}

bool WriteValue(std::string& out, const std::string& value) {
  WriteString(out, value);
  return true;
}
bool WriteValue(std::string& out, bool value) {
  out += value ? "true" : "false";
  return true;
}
bool WriteValue(std::string& out, int32_t value) { return WriteNumber(out, value); }
bool WriteValue(std::string& out, uint32_t value) { return WriteNumber(out, value); }
bool WriteValue(std::string& out, int64_t value) { return WriteNumber(out, value); }
bool WriteValue(std::string& out, uint64_t value) { return WriteNumber(out, value); }
bool WriteValue(std::string& out, float value) { return WriteNumber(out, value); }
bool WriteValue(std::string& out, double value) { return WriteNumber(out, value); }

bool ReadValue(const Value& in, std::string& out) {
  if (!in.is_string()) return false;
  out = in.get_ref<const std::string&>();
  return true;
}
bool ReadValue(const Value& in, bool& out) {
  if (!in.is_boolean()) return false;
  out = in.get<bool>();
  return true;
}
bool ReadValue(const Value& in, int32_t& out) { return ReadInteger(in, out); }
bool ReadValue(const Value& in, uint32_t& out) { return ReadInteger(in, out); }
bool ReadValue(const Value& in, int64_t& out) { return ReadInteger(in, out); }
bool ReadValue(const Value& in, uint64_t& out) { return ReadInteger(in, out); }
bool ReadValue(const Value& in, float& out) { return ReadFloating(in, out); }
bool ReadValue(const Value& in, double& out) { return ReadFloating(in, out); }

bool NumberToFloat(double number, float& out) { return FloatFromDouble(number, out); }
bool NumberToFloat(double number, double& out) { return FloatFromDouble(number, out); }

void LogReplaced(std::string_view member) {
  log::Warning("json: member \"" + std::string(member) + "\" is not a finite number; written as 0");
}

std::string IgnoredText(std::string_view member, const Value& got) {
  const std::string text = got.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return "member \"" + std::string(member) + "\" has the wrong type or is out of range (got " + Excerpt(text) + ")";
}

void LogIgnored(std::string_view member, const Value& got, Dropped* dropped) {
  std::string what = IgnoredText(member, got);
  log::Warning("json: " + what + "; kept as it was");
  if (dropped) dropped->push_back(std::move(what));
}

void LogNotObject(std::string_view text) {
  log::Warning("json: text is not a JSON object (" + std::to_string(text.size()) + " bytes: " + Excerpt(text) +
               "); nothing read");
}

std::string Indexed(std::string_view member, size_t index) {
  return std::string(member) + '[' + std::to_string(index) + ']';
}

}  // namespace detail
}  // namespace engine::json
