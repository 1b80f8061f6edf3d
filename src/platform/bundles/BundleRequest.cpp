/*
 * Takes a bundle through opening, downloading and admitting. The cache's threads report through
 * WhenOpened, but the end of a download is noticed in Poll, so a request that is not polled stops
 * there.
 */
#include "platform/bundles/BundleRequest.h"

namespace Platform {

BundleRequest::BundleRequest(HttpRequest request, Hash128 hash, uint32_t crc)
    : _download(std::move(request)), _hash(std::move(hash)), _crc(crc) {
    if (BundleCache::IsVersionCached(_download.Request().url, _hash)) {
        BundleCache::Open(_download.Request().url, _hash, _crc, Engine::Bind(this, &BundleRequest::WhenOpened));
    } else {
        Download();
    }
}

bool BundleRequest::Poll() {
    if (_stage == Stage::Downloading && _download.IsDone()) {
        WhenDownloaded();
    }
    return _stage == Stage::Done;
}

void BundleRequest::Download() {
    _stage = Stage::Downloading;
    _download.Request().file = BundleCache::NewDownloadFile();
    _download.Send();
}

void BundleRequest::WhenDownloaded() {
    if (Response().IsNetworkError() || !IsSuccessStatus(Response().status)) {
        _cachingFailed = Response().fileFailed;
        _stage = Stage::Done;
        return;
    }
    _stage = Stage::Admitting;
    const HttpRequest& request = _download.Request();
    BundleCache::Admit(request.file, request.url, _hash, _crc, Engine::Bind(this, &BundleRequest::WhenOpened));
}

void BundleRequest::WhenOpened(const ArchivePtr& archive) {
    // Null while Opening means that the cached file failed its check, so the network is tried.
    // Null while Admitting means that the fresh download failed, and the request ends without a
    // bundle.
    if (!archive && _stage == Stage::Opening) {
        return Download();
    }
    _stage = Stage::Done;
    if (archive) {
        // A valid archive may still not have reached the cache, so the cache is asked.
        _cachingFailed = !BundleCache::IsVersionCached(_download.Request().url, _hash);
        _bundle = std::make_shared<Engine::AssetBundle>(archive);
    }
}

} // namespace Platform
