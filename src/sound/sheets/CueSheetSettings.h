#pragma once

#include "Prelude.h"
#include "sound/sheets/CueSheetEnums.h"

#include <map>

namespace Tamsel {

/// Documents which files hold each category of sound. Loading goes by the CueSheetManager's own table.
class CueSheetSettings final : public Asset {
    DESCRIBED(CueSheetSettings, Asset);

public:
    struct CueSheetSetting {
        SoundCategory Category{};
        std::string Name;
        std::optional<std::string> AwbFilePath;
        std::string AcbFilePath;
        RECORD(CueSheetSetting, Category, Name, AwbFilePath, AcbFilePath);
    };

    CueSheetSettings();

    /// Built on first use. Throws when two rows share a category.
    const std::map<SoundCategory, CueSheetSetting>& CueSheetSettingDct() const;

    std::vector<CueSheetSetting> Settings;

private:
    mutable std::optional<std::map<SoundCategory, CueSheetSetting>> _byCategory;
};

} // namespace Tamsel
