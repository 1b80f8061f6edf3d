#pragma once

#include "Prelude.h"
#include "sound/sheets/DownloadedSheetSetting.h"

namespace Tamsel {

class SePlayer;

/// Keeps one enemy's sheets loaded while it is shown, and plays the sounds of its motions.
class EnemySEPlayer {
public:
    using LoadSetting = DownloadedSheetSetting;

    explicit EnemySEPlayer(int id, const std::vector<std::string>& additionalCueSheets = {});

    void Init();

    /// Unloads those of its sheets that no other enemy uses.
    void Dispose();

    /// Plays "<id>_<cueName>" from the enemy's own sheet.
    std::shared_ptr<SePlayer> Play(std::string_view cueName, float pan = 0) const;

private:
    /// By sheet name.
    static inline PerRun<std::map<std::string, int>> _users;

    int _id;
    std::string _cueSheetName;
    std::vector<LoadSetting> _loadSettings;
    bool _usesSheets = false;
};

} // namespace Tamsel
