/*
 * Builds the two paths that a media file can have: the downloaded one, and the shipped one below
 * includes. Both getters ask Accepts first, which subclasses can tighten.
 */
#include "sound/media/IMediaDownloaderSetting.h"

#include "platform/files/Directories.h"
#include "platform/files/Files.h"

namespace Tamsel {

std::string BaseMediaDownloaderSetting::LocalFolderPath() const {
    return Platform::Directories::Data() / LocalFolderName();
}

std::string BaseMediaDownloaderSetting::IncludesFolderPath() const {
    return Platform::Directories::Data() / "includes" / LocalFolderName();
}

// With the folder name Sounds, Tamsel.acf lies at Sounds/Tamsel.acf in the data folder, and its
// shipped copy at includes/Sounds/Tamsel.acf.
std::optional<std::string> BaseMediaDownloaderSetting::GetLocalFilePath(const std::string& fileName) const {
    return Accepts(fileName) ? std::optional(LocalFolderPath() + "/" + fileName) : std::nullopt;
}

std::optional<std::string> BaseMediaDownloaderSetting::GetIncludesFilePath(const std::string& fileName) const {
    return Accepts(fileName) ? std::optional(IncludesFolderPath() + "/" + fileName) : std::nullopt;
}

// Names are appended to a folder path, so an override has to keep this check, as
// BaseSoundDownloaderSetting does by calling it last.
bool BaseMediaDownloaderSetting::Accepts(const std::string& fileName) const {
    return Platform::Files::IsSafeRelativePath(fileName);
}

} // namespace Tamsel
