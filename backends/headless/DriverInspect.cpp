// The driver's views of the scene and the store, and the checks that make scripts tests.

#include <fstream>
#include <sstream>

#include "backends/headless/Args.h"
#include "backends/headless/Driver.h"
#include "backends/headless/PrefsJson.h"
#include "backends/headless/TreeJson.h"
#include "engine/scene/World.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

std::string oneLine(const json::Value& j) { return j.dump(-1, ' ', false, json::Value::error_handler_t::replace); }

// The first text on the object or below it.
const TextBase& textAt(SceneObject& o, const std::string& path) {
  if (const auto* t = o.GetComponentInTree<TextBase>()) return *t;
  throw CommandError("no text at or below " + Quoted(path));
}

// Newlines shown as \n, so that one text stays on one output line.
std::string escapedLines(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n')
      out += "\\n";
    else if (c != '\r')
      out += c;
  }
  return out;
}

}  // namespace

SceneObject& Driver::Object(const std::string& path) {
  SceneObject* o = world_.FindByPath(path);
  if (!o)
    throw CommandError((path.find('/') == std::string::npos ? "no shown object named " : "no object at ") +
                       Quoted(path));
  return *o;
}

void Driver::RunTree(Args& a) {
  const std::string path = a.RestOrEmpty();
  ComputeWholeLayout(world_, host_.Screen());  // every box, rows out of view too
  Print(oneLine(path.empty() ? TreeJson(world_) : ObjectJson(Object(path))));
}

void Driver::RunText(Args& a) {
  const std::string path = a.Rest("a PATH");
  Print(escapedLines(textAt(Object(path), path).text));
}

void Driver::RunPrefs(Args& a) {
  a.End();
  Print(oneLine(PrefsJson(world_.Store())));
}

void Driver::RunPrefsImport(Args& a) {
  const std::filesystem::path file = a.Rest("a FILE.json");
  std::ifstream in(file, std::ios::binary);
  if (!in) throw CommandError("cannot read " + Quoted(file.string()));
  std::ostringstream text;
  text << in.rdbuf();
  json::Dropped repeated;
  const auto value = json::Parse(text.str(), &repeated);
  if (!value) throw CommandError(file.string() + ": not JSON");
  // Which of two values the tester meant cannot be known.
  if (!repeated.empty()) throw CommandError(file.string() + ": " + repeated.front());
  if (std::string error = ImportPrefs(world_.Store(), *value); !error.empty())
    throw CommandError(file.string() + ": " + error);
}

void Driver::RunExpectText(Args& a) {
  const std::string path = a.Word("a PATH and a TEXT");
  const std::string want = a.RestOrEmpty();
  const TextBase& t = textAt(Object(path), path);
  // A rich text may be checked with its tags or as it reads.
  const auto* rich = dynamic_cast<const RichText*>(&t);
  if (t.text == want || (rich && rich->PlainText() == want)) return;
  throw CommandError("expected " + Quoted(want) + ", got " + Quoted(t.text));
}

void Driver::RunExpectPref(Args& a) {
  const std::string key = a.Word("a KEY and a VALUE");
  const std::string want = a.RestOrEmpty();
  for (const PrefEntry& e : world_.Store().Entries()) {
    if (e.key != key) continue;
    const auto* text = std::get_if<std::string>(&e.value);
    const std::string got = text ? *text : std::to_string(std::get<int64_t>(e.value));
    if (got == want) return;
    throw CommandError("expected " + Quoted(want) + ", got " + (text ? Quoted(got) : got));
  }
  throw CommandError("no key " + Quoted(key) + " in the store");
}

void Driver::RunExpectAbsent(Args& a) {
  const std::string path = a.Rest("a PATH");
  if (SceneObject* o = world_.FindByPath(path); o && o->ShownInHierarchy())
    throw CommandError(Quoted(path) + " is shown");
}

}  // namespace engine
