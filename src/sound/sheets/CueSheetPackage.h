/*
 * Holds a list of sheet rows that CueSheetManager loads or unloads in one call. Each row derives
 * its file names from its sheet name, so renaming a row also changes which files it stands for.
 */
#pragma once

#include "Prelude.h"
#include "sound/sheets/ICueSheetLoadSetting.h"

namespace Tamsel {

/// The cue sheets that one screen needs together.
class CueSheetPackage final : public Asset {
    DESCRIBED(CueSheetPackage, Asset);

public:
    /// One sheet, whose files are named after it.
    class CueSheetSetting final : public ICueSheetLoadSetting {
    public:
        std::string CueSheetName() const override { return _cueSheetName; }
        void SetCueSheetName(std::string name) override { _cueSheetName = std::move(name); }
        std::string AcbName() const override { return _cueSheetName + ".acb"; }
        // The file name follows from the sheet name, so a name given here is logged and otherwise
        // dropped.
        void SetAcbName(std::string name) override { Log::Info("DoNotUse({})", name); }
        // A row named X gives X.awb when _useAwb is set. Otherwise the empty name stands for no
        // wave bank, and GetFilePath finds no path for it.
        std::string AwbName() const override { return _useAwb ? _cueSheetName + ".awb" : ""; }
        void SetAwbName(std::string name) override { SetAcbName(std::move(name)); }
        bool IsIncludesFile() const override { return ResourceType == SoundResourceType::Includes; }

        SoundResourceType ResourceType{};
        Tamsel::SoundType SoundType{};

        RECORD(CueSheetSetting, _cueSheetName, _useAwb, ResourceType, SoundType);

    private:
        // Decides whether the voice manager or the sound manager resolves the row's files.
        Tamsel::SoundType Family() const override { return SoundType; }

        std::string _cueSheetName;
        bool _useAwb = false;
    };

    const std::vector<CueSheetSetting>& CueSheetSettings() const { return _cueSheetSettings; }

private:
    std::vector<CueSheetSetting> _cueSheetSettings;
};

} // namespace Tamsel
