/*
 * Checks the default store path with XDG_DATA_HOME absolute, relative, empty and unset, while HOME
 * is fixed so that the fallback path is known.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/storage/PrefStore.h"

namespace {

// Sets an environment variable for one test and puts the old value back after it.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    // Copied into a string, because the setenv below may overwrite what getenv points to.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;
  ~EnvVar() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

TEST(DefaultStorePath, FollowsXdgDataHomeOnlyWhenAbsolute) {
  const struct {
    const char* xdg;  // nullptr: unset
    const char* expected;
  } cases[] = {
      {"/data", "/data/forjaria/prefs.sqlite"},
      {"relative/data", "/home/ana/.local/share/forjaria/prefs.sqlite"},
      {"", "/home/ana/.local/share/forjaria/prefs.sqlite"},
      {nullptr, "/home/ana/.local/share/forjaria/prefs.sqlite"},
  };
  const EnvVar home("HOME", "/home/ana");
  for (const auto& c : cases) {
    // Made anew each round, so the old value is back before the next case; a null xdg unsets the
    // variable.
    const EnvVar xdg("XDG_DATA_HOME", c.xdg);
    EXPECT_EQ(engine::DefaultStorePath(), c.expected) << (c.xdg ? c.xdg : "(unset)");
  }
}

}  // namespace
