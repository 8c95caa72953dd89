#pragma once
// A component that writes each hook it gets into a shared journal, so that tests can
// check the order the frame loop calls them in.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace probe {

using Journal = std::shared_ptr<std::vector<std::string>>;

inline Journal NewJournal() { return std::make_shared<std::vector<std::string>>(); }

/// Records "<name>:<hook>" for the lifecycle and application hooks.
class Probe : public engine::Cloneable<Probe> {
 public:
  Probe(Journal journal, std::string name) : journal_(std::move(journal)), name_(std::move(name)) {}

  void OnCreate() override { Note("create"); }
  void OnStart() override { Note("start"); }
  void OnUpdate() override { Note("update"); }
  void OnPause() override { Note("pause"); }
  void OnResume() override { Note("resume"); }
  void OnFocusLost() override { Note("blur"); }
  void OnFocusGained() override { Note("focus"); }
  void OnClose() override { Note("close"); }
  void OnDestroy() override { Note("destroy"); }
  void OnShow() override { Note("show"); }
  void OnHide() override { Note("hide"); }

 private:
  void Note(const char* hook) { journal_->push_back(name_ + ":" + hook); }
  Journal journal_;
  std::string name_;
};

/// Runs a test's function in each OnUpdate.
class EachFrame : public engine::Cloneable<EachFrame> {
 public:
  explicit EachFrame(std::function<void(engine::Component&)> fn) : fn_(std::move(fn)) {}
  void OnUpdate() override { fn_(*this); }

 private:
  std::function<void(engine::Component&)> fn_;
};

/// The entries of journal that start with prefix, in order.
inline std::vector<std::string> Only(const Journal& journal, const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& line : *journal)
    if (line.rfind(prefix, 0) == 0) out.push_back(line);
  return out;
}

}  // namespace probe
