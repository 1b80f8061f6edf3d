#include "sound/sheets/ICueSheetLoadSetting.h"

#include "sound/SoundManager.h"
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

void ICueSheetLoadSetting::ForgetDamagedFiles() const {
    const auto forget = [this](const std::string& fileName) {
        if (fileName.empty()) {
            return;
        }
        const auto& downloader = Family() == SoundType::Voice ? VoiceManager::Instance()->Downloader()
                                                              : SoundManager::Instance()->Downloader();
        if (!IsIncludesFile() && downloader) {
            downloader->ForgetDamagedFile(fileName);
        } else if (const std::optional<std::string> path = GetFilePath(fileName)) {
            std::error_code ignored;
            std::filesystem::remove(*path, ignored);
        }
    };
    forget(AcbName());
    forget(AwbName());
}

} // namespace Tamsel
