/*
 * Starts the download of the movie list once and maps file names to paths. Both parts share
 * _downloaderSetting, and the path lookups use no downloader, so they do not wait for Initialize.
 */
#include "framework/media/MovieManager.h"

#include "app/main/MainServices.h"
#include "app/settings/IApplicationSettingManager.h"
#include "engine/reflect/Describe.h"
#include "sound/download/MediaDownloader.h"

namespace Tamsel {

std::string MovieDownloaderSetting::GetDownloadURL() const {
    return MainServices::ApplicationSettingManager()->GetMovieAssetPath();
}

DESCRIBE(MovieManager) {
    // Made on first use.
    type.AddedByCode();
}

void MovieManager::Initialize() {
    if (_isInitialized) {
        Log::Warning("Already called Initialize.");
        return;
    }
    // Set before DownloadList, so that a call made from within it only warns.
    _isInitialized = true;
    _downloader = std::make_shared<MediaDownloader>(_downloaderSetting);
    _downloader->DownloadList();
}

std::string MovieManager::GetLocalFilePath(const std::string& fileName) const {
    return _downloaderSetting->GetLocalFilePath(fileName).value_or("");
}

std::string MovieManager::GetIncludesFilePath(const std::string& fileName) const {
    return _downloaderSetting->GetIncludesFilePath(fileName).value_or("");
}

} // namespace Tamsel
