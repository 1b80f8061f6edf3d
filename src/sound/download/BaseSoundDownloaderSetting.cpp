/*
 * Adds a file type check to the base setting and takes the download address from the application
 * settings.
 */
#include "sound/download/BaseSoundDownloaderSetting.h"

#include "engine/core/Log.h"
#include "framework/FrameworkServices.h"
#include "framework/settings/IApplicationSettingManager.h"
#include "sound/Sound.h"

namespace Tamsel {

std::string BaseSoundDownloaderSetting::GetDownloadURL() const {
    return FrameworkServices::ApplicationSettingManager()->GetSoundAssetPath();
}

bool BaseSoundDownloaderSetting::Accepts(const std::string& fileName) const {
    // The type is checked first, then the base class checks the path. A refusal by either leaves
    // GetLocalFilePath and GetIncludesFilePath without a result.
    if (!Sound::IsSoundFile(fileName)) {
        Engine::Log::Error("acb/awb/acfファイルを指定してください.{}", fileName);
        return false;
    }
    return BaseMediaDownloaderSetting::Accepts(fileName);
}

} // namespace Tamsel
