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

} // namespace Tamsel
