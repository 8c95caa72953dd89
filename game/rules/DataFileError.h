#pragma once
// A shipped data file that is missing or malformed. The game cannot start without its
// data, so this stops the start with one message that names the file and the fault.

#include <stdexcept>
#include <string>

class DataFileError : public std::runtime_error {
 public:
  DataFileError(std::string file, std::string reason)
      : std::runtime_error(file + ": " + reason), file_(std::move(file)), reason_(std::move(reason)) {}

  const std::string& file() const { return file_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string file_;
  std::string reason_;
};
