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

    /// Unloads those of its sheets that no other enemy uses and that an enemy loaded.
    void Dispose();

    /// Plays "<id>_<cueName>" from the enemy's own sheet.
    std::shared_ptr<SePlayer> Play(std::string_view cueName, float pan = 0) const;

private:
    /// The enemies that use one loaded sheet.
    struct Users {
        int count = 0;
        /// Whether one of them loaded it; a sheet that something else loaded stays when the last of them is gone.
        bool loadedByEnemies = false;
    };

    /// By sheet name.
    static inline PerRun<std::map<std::string, Users>> _users;

    int _id;
    std::string _cueSheetName;
    std::vector<LoadSetting> _loadSettings;
    /// The loaded sheets that this enemy counts itself in for.
    std::vector<std::string> _usedSheets;
};

} // namespace Tamsel
