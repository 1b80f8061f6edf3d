#pragma once

#include "sound/sheets/CueSheetLoadSetting.h"
#include "util/instances/SingltonSafe.h"

#include <map>

namespace Engine {
class CueSheet;
}

namespace Tamsel {

class CueSheetPackage;

/// The one place where cue sheets are loaded and unloaded. Every bool tells whether that very call did the work.
class CueSheetManager final : public SingltonSafe<CueSheetManager> {
    DESCRIBED(CueSheetManager, Component);

public:
    bool LoadCueSheet(const ICueSheetLoadSetting& setting);

    /// Throws for an id without a row.
    bool LoadCueSheet(CueSheetId id);
    bool UnloadCueSheet(const std::string& name);
    bool UnloadCueSheet(CueSheetId id);
    bool IsLoadedCueCheet(const std::string& name) const;

    // These go on after a failure, and are true only when every row succeeded.
    bool LoadCueSheetPackage(const CueSheetPackage& package);
    bool UnloadCueSheetPackage(const CueSheetPackage& package);

    void PreloadResidentCueSheets() { LoadAll(LoadType::Preload); }
    void ReloadResidentCueSheets() { LoadAll(LoadType::Resident); }
    void UnloadResidentCueSheets();
    void UnloadAllCueSheets();

private:
    /// A loaded sheet and what deletes its files.
    struct Loaded {
        std::shared_ptr<const CueSheet> sheet;
        Action<> forget;
    };

    void WhenCreated() override;

    const CueSheetLoadSetting& SettingOf(CueSheetId id) const;
    void LoadAll(LoadType type);

    /// A sheet whose wave bank turned out damaged as it played is unloaded and deleted, to be fetched again.
    void OnDamagedSheet(const std::string& name);

    std::vector<CueSheetLoadSetting> _cueSheetLoadSettings;
    std::map<std::string, Loaded> _loadedCueSheets;
};

} // namespace Tamsel
