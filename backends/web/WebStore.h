#pragma once
// The save file in the browser: an SQLite store in the page's memory file system, under
// /save, which web/pre.js loads from the browser's storage (IndexedDB) before main runs
// and copies back after a save moment. Each copy is one IndexedDB transaction, so the
// stored file is the one of a whole save moment, or the one before it.

#include <memory>
#include <string>

#include "engine/storage/PrefStore.h"

namespace web {

/// A store name the page may use: 1 to 64 letters, digits, '-' or '_'.
bool GoodStoreName(const std::string& name);
/// Opens the store NAME; null with the reason in problem when it cannot be used.
std::unique_ptr<engine::PrefStore> OpenStore(const std::string& name, std::string& problem);
/// Starts copying the store to the browser's storage when it changed since the last copy
/// (one copy at a time; a change during a copy is copied after it).
void SyncStoreIfChanged();
/// Copies the store, then marks the page with the driver's exit code (data-exit).
void SyncStoreThenExit(int code);

}  // namespace web
