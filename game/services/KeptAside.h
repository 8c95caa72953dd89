#pragma once
// Where the game keeps what it could not read: a damaged store file is moved beside the store
// as "<store>.unreadable-<UTC>", and a stored text it could not read goes to
// "<store folder>/unreadable/". The settings screen lists both, so a player can find them.

#include <filesystem>
#include <vector>

/// The kept-aside files of the store at storePath, by name (companion -wal/-shm/-journal
/// files left out); empty for a store held in memory (empty path).
std::vector<std::filesystem::path> KeptAsideFiles(const std::filesystem::path& storePath);
