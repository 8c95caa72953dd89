#pragma once
// Stored texts that cannot be read are never thrown away: they go to a file of their own.

#include <filesystem>
#include <string_view>

/// Writes text to "<store folder>/unreadable/<key>-<UTC time>.json" (a temporary folder
/// when the store lives in memory), logs where it went, and returns the file's path
/// (empty when even that failed; the log then holds the text).
std::filesystem::path KeepAside(std::string_view key, std::string_view text);
