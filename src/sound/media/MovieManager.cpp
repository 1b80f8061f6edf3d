/*
 * Starts the download of the movies and deletes those that turn out damaged. Initialize makes the
 * downloader and has it check its list, while damage reports arrive through the handler that
 * WhenCreated registers.
 */
#include "sound/media/MovieManager.h"

#include "engine/reflect/Describe.h"
#include "engine/video/MoviePlayer.h"
#include "framework/FrameworkServices.h"
#include "framework/settings/IApplicationSettingManager.h"
#include "sound/download/MediaDownloader.h"

namespace Tamsel {

std::string MovieDownloaderSetting::GetDownloadURL() const {
    return FrameworkServices::ApplicationSettingManager()->GetMovieAssetPath();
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
    // Dispose clears this flag alone, so the old downloader goes on serving damage reports until
    // the next Initialize replaces it.
    _isInitialized = true;
    _downloader = std::make_shared<MediaDownloader>(_downloaderSetting);
    _downloader->DownloadList();
}

void MovieManager::WhenCreated() {
    Engine::MoviePlayer::DamagedMovies().Add(this, &MovieManager::OnDamagedMovie);
}

void MovieManager::OnDamagedMovie(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    // The bare name is resolved again and compared with the whole reported path, so a movie of the
    // same name in some other folder is left alone.
    if (_downloader && file == GetLocalFilePath(name)) {
        Log::Warning("The movie {} is deleted, to be fetched again.", name);
        _downloader->ForgetDamagedFile(name);
    } else if (file == GetIncludesFilePath(name)) {
        Log::Warning("The movie {} is deleted, to be unpacked again.", name);
        std::error_code ignored;
        // With an error code passed in, a file that cannot be removed does not throw out of the
        // event handler.
        std::filesystem::remove(file, ignored);
    }
}

std::string MovieManager::GetLocalFilePath(const std::string& fileName) const {
    return _downloaderSetting->GetLocalFilePath(fileName).value_or("");
}

std::string MovieManager::GetIncludesFilePath(const std::string& fileName) const {
    return _downloaderSetting->GetIncludesFilePath(fileName).value_or("");
}

} // namespace Tamsel
