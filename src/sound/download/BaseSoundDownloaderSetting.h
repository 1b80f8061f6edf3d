#pragma once

#include "sound/media/IMediaDownloaderSetting.h"

namespace Tamsel {

/// Where the files of sounds and of voices come from and lie. A name that is not a sound file's has no path.
class BaseSoundDownloaderSetting : public BaseMediaDownloaderSetting {
public:
    std::string GetDownloadURL() const override;

protected:
    bool Accepts(const std::string& fileName) const override;
};

} // namespace Tamsel
