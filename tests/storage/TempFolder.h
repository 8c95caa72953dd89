/*
 * Names the folder after the running test and the process id, so that tests running side by side
 * don't share one.
 */
#pragma once
// A fresh folder for one test, removed after it.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

class TempFolder {
 public:
  TempFolder() {
    // Null outside a running test, so a TempFolder can't be a global built before the tests start.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name() + "." + std::to_string(getpid());
    std::replace(name.begin(), name.end(), '/', '_');  // parameterised names hold slashes
    path_ = Root() / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() {
    // With an error code, a failed removal doesn't throw a filesystem error out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  static std::filesystem::path Root() {
#ifdef FORJARIA_TEST_TMP
    return FORJARIA_TEST_TMP;
#else
    return std::filesystem::temp_directory_path() / "forjaria-test";
#endif
  }
  std::filesystem::path path_;
};
