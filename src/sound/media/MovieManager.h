#pragma once

#include "sound/media/IMediaDownloaderSetting.h"
#include "util/instances/SingltonSafe.h"

namespace Tamsel {

class MediaDownloader;

/// Where the movies come from and lie.
class MovieDownloaderSetting final : public BaseMediaDownloaderSetting {
public:
    MediaFileCategory Category() const override { return MediaFileCategory::Movie; }
    std::string HashFilePrefix() const override { return "movies_"; }
    std::string ListName() const override { return "MovieList"; }
    std::string LocalFolderName() const override { return "Movies"; }
    std::string GetDownloadURL() const override;
};

/// Owns the movies' downloader and knows where downloaded and shipped movies lie.
class MovieManager final : public SingltonSafe<MovieManager> {
    DESCRIBED(MovieManager, Component);

public:
    /// Makes a new downloader and starts its list check.
    void Initialize();
    void Dispose() { _isInitialized = false; }
    bool IsInitialized() const { return _isInitialized; }

    /// Null before the first Initialize.
    const std::shared_ptr<MediaDownloader>& Downloader() const { return _downloader; }

    // A name that would lead out of the folder gives an empty path, at which no file exists.
    std::string GetLocalFilePath(const std::string& fileName) const;
    std::string GetIncludesFilePath(const std::string& fileName) const;

private:
    void WhenCreated() override;
    /// A movie of this game's that cannot be played is deleted, with its record when it was downloaded, so that it is
    /// fetched or unpacked again.
    void OnDamagedMovie(const std::filesystem::path& file);

    std::shared_ptr<const MovieDownloaderSetting> _downloaderSetting = std::make_shared<MovieDownloaderSetting>();
    bool _isInitialized = false;
    std::shared_ptr<MediaDownloader> _downloader;
};

} // namespace Tamsel
