#pragma once

#include "engine/assets/Archive.h"
#include "engine/core/Function.h"
#include "platform/bundles/Hash128.h"

/// The downloaded bundles on disk: of each, the version that was stored last. A bundle is known by the last segment of
/// its URL, since the rest changes with every version of its list. Main thread only.
namespace Platform::BundleCache {

/// False until what an earlier run left half done is cleared away, which asking for the first time sets off.
bool IsReady();
bool IsVersionCached(std::string_view url, const Hash128& hash);

/// Deletes every bundle. Those that are loaded stay usable.
bool ClearCache();

/// Null for a file that is no bundle or does not have the CRC.
using Opened = Engine::Action<std::shared_ptr<const Engine::Archive>>;

/// Checks a cached version on another thread. One that fails is deleted.
void Open(std::string_view url, const Hash128& hash, uint32_t crc, Opened done);

/// A new name for a file that is being downloaded.
std::filesystem::path NewDownloadFile();

/// Checks a download on another thread and, if it passes, moves it into the cache. Whether that worked shows in
/// IsVersionCached.
void Admit(std::filesystem::path download, std::string_view url, const Hash128& hash, uint32_t crc, Opened done);

} // namespace Platform::BundleCache
