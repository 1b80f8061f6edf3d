#pragma once

#include "engine/assets/AssetBundle.h"
#include "platform/bundles/BundleCache.h"
#include "platform/net/WebRequest.h"

namespace Platform {

/// Gets one version of a bundle: from the cache, or else from the network into the cache. The cache must be ready.
/// Destroying the request aborts it. Main thread only.
class BundleRequest : public Engine::Trackable {
public:
    /// Sets off at once.
    BundleRequest(HttpRequest request, Hash128 hash, uint32_t crc);

    /// Call it once a frame. True when the request is done.
    bool Poll();

    /// Empty when nothing had to be downloaded.
    const HttpResponse& Response() const { return _download.Response(); }

    /// The download could not be written to the disk.
    bool CachingFailed() const { return _cachingFailed; }

    /// Null when there is none that has the CRC.
    const std::shared_ptr<Engine::AssetBundle>& Bundle() const { return _bundle; }

private:
    enum class Stage { Opening, Downloading, Admitting, Done };
    using ArchivePtr = std::shared_ptr<const Engine::Archive>;

    void Download();
    void WhenDownloaded();
    void WhenOpened(const ArchivePtr& archive);

    WebRequest _download;
    Hash128 _hash;
    uint32_t _crc;
    Stage _stage = Stage::Opening;
    bool _cachingFailed = false;
    std::shared_ptr<Engine::AssetBundle> _bundle;
};

} // namespace Platform
