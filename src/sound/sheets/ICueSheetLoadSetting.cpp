/*
 * Works out where a setting's files lie and how to delete them. The family picks the voice or the
 * sound manager, and IsIncludesFile picks the shipped or the download folder.
 */
#include "sound/sheets/ICueSheetLoadSetting.h"

#include "sound/SoundManager.h"
#include "sound/download/MediaDownloader.h"
#include "sound/voices/VoiceManager.h"

namespace Tamsel {

std::optional<std::string> ICueSheetLoadSetting::GetFilePath(const std::string& fileName) const {
    if (fileName.empty()) {
        return std::nullopt;
    }
    const auto pathFrom = [&](const auto& manager) {
        return IsIncludesFile() ? manager->GetIncludesFilePath(fileName) : manager->GetLocalFilePath(fileName);
    };
    return Family() == SoundType::Voice ? pathFrom(VoiceManager::Instance()) : pathFrom(SoundManager::Instance());
}

Action<> ICueSheetLoadSetting::Forgetting() const {
    std::vector<std::pair<std::string, std::optional<std::string>>> files;
    for (const std::string& name : {AcbName(), AwbName()}) {
        if (!name.empty()) {
            files.emplace_back(name, GetFilePath(name));
        }
    }
    // The action captures copies and not the setting, so it can run after the setting is gone. The
    // downloader is looked up only when the action runs, so it is the one in use at that time.
    return [files, isVoice = Family() == SoundType::Voice, isShipped = IsIncludesFile()] {
        const auto& downloader =
            isVoice ? VoiceManager::Instance()->Downloader() : SoundManager::Instance()->Downloader();
        for (const auto& [name, path] : files) {
            // Downloaded files are left to the downloader. Shipped ones, and downloaded ones while
            // there is no downloader, are removed directly if their name gave a path.
            if (!isShipped && downloader) {
                downloader->ForgetDamagedFile(name);
            } else if (path) {
                std::error_code ignored;
                std::filesystem::remove(*path, ignored);
            }
        }
    };
}

} // namespace Tamsel
