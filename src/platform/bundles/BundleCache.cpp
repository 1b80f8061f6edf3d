#include "platform/bundles/BundleCache.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/PerRun.h"
#include "engine/format/Guid.h"
#include "engine/format/Strings.h"
#include "platform/crypto/Crypto.h"
#include "platform/files/Directories.h"
#include "platform/files/Files.h"
#include "platform/net/ThreadGroup.h"

namespace Platform::BundleCache {
namespace {

namespace fs = std::filesystem;
using namespace Engine;
using ArchivePtr = std::shared_ptr<const Archive>;

/// The cache's folders and the threads that work in them.
class Cache {
public:
    Cache() : _root(Directories::Data() / "BundleCache") {
        // State ends newest first, so using the inbox now makes it outlive the threads that post to it.
        MainThread::Post([] {});
        InBackground(
            [downloads = Downloads()] {
                std::error_code ignored;
                fs::remove_all(downloads, ignored);
                return nullptr;
            },
            [this](const ArchivePtr&) { _isReady = true; });
    }

    bool IsReady() const { return _isReady; }
    fs::path Downloads() const { return _root / "downloads"; }
    fs::path Bundles() const { return _root / "bundles"; }

    /// Nothing that came from the network stands in the name as it came.
    fs::path FileOf(std::string_view url, const Hash128& hash) const {
        return Bundles() / Strings::ToHex(Crypto::Sha1(url.substr(url.rfind('/') + 1))) / hash.ToText();
    }

    void InBackground(std::function<ArchivePtr()> work, Opened done) {
        _threads.Start([work, done, busy = std::make_shared<BackgroundWork>()](std::stop_token) {
            MainThread::Post([done, archive = work()] { done(archive); });
        });
    }

private:
    fs::path _root;
    bool _isReady = false;
    ThreadGroup _threads;
};

PerRun<Cache> cache;

/// Takes the place of the bundle's other versions.
void MoveIn(const fs::path& download, const fs::path& file) {
    std::error_code error;
    fs::remove_all(file.parent_path(), error);
    fs::create_directories(file.parent_path(), error);
    fs::rename(download, file, error);
    if (error) {
        Log::Warning("A downloaded bundle cannot be kept in the cache: {}", error.message());
    }
}

} // namespace

bool IsReady() {
    return cache->IsReady();
}

bool IsVersionCached(std::string_view url, const Hash128& hash) {
    return Files::Exists(cache->FileOf(url, hash));
}

bool ClearCache() {
    // The bundles are moved among the downloads at once, which every start empties, and removed on the cache's
    // threads, so that the frame does not wait for the disk.
    std::error_code error;
    const fs::path bundles = cache->Bundles();
    if (!fs::exists(bundles, error)) {
        return !error;
    }
    const fs::path aside = NewDownloadFile();
    fs::create_directories(aside.parent_path(), error);
    fs::rename(bundles, aside, error);
    if (error) {
        error.clear();
        fs::remove_all(bundles, error);
        return !error;
    }
    cache->InBackground(
        [aside] {
            std::error_code ignored;
            fs::remove_all(aside, ignored);
            return nullptr;
        },
        [](const ArchivePtr&) {});
    return true;
}

void Open(std::string_view url, const Hash128& hash, uint32_t crc, Opened done) {
    const auto check = [file = cache->FileOf(url, hash), crc] {
        const ArchivePtr archive = Archive::Open(file, crc);
        if (std::error_code ignored; !archive) {
            fs::remove(file, ignored);
        }
        return archive;
    };
    cache->InBackground(check, std::move(done));
}

fs::path NewDownloadFile() {
    return cache->Downloads() / Guid::NewGuid().ToDigits();
}

void Admit(fs::path download, std::string_view url, const Hash128& hash, uint32_t crc, Opened done) {
    const auto admit = [download = std::move(download), file = cache->FileOf(url, hash), crc] {
        const ArchivePtr archive = Archive::Open(download, crc);
        if (archive) {
            MoveIn(download, file);
        }
        std::error_code ignored;
        fs::remove(download, ignored);
        return archive;
    };
    cache->InBackground(admit, std::move(done));
}

} // namespace Platform::BundleCache
