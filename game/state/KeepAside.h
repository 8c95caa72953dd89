#pragma once
// Stored texts are never thrown away: a text that cannot be read, or that a restore could
// only read in part, goes whole to a file of its own before the next save replaces it.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Writes text to "<store folder>/unreadable/<key>-<UTC time>.json" (a temporary folder
/// when the store lives in memory), logs where it went and why, and returns the file's
/// path (empty when even that failed; the log then holds the text).
std::filesystem::path KeepAside(std::string_view key, std::string_view text,
                                std::string_view why = "it could not be read");

/// KeepAside with why listing what the restore of key left out.
std::filesystem::path KeepAside(std::string_view key, std::string_view text, const std::vector<std::string>& dropped);

/// The text stored under key ("" when absent). A key that holds an integer instead is read
/// as "" too, but its value is kept aside first.
std::string ReadStoredText(std::string_view key);

/// Receives what KeepAside would write, instead of a file (tests, fuzzing); an empty
/// function brings the files back.
using KeepAsideSink = std::function<void(std::string_view key, std::string_view text)>;
void SetKeepAsideSink(KeepAsideSink sink);
