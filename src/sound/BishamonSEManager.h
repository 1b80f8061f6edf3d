#pragma once

#include "Prelude.h"

#include <set>

namespace Tamsel {

class SePlayer;

/// Plays the sounds of particle effects. An effect's sheet is loaded when it is first heard and kept until the
/// battle's sheets are unloaded.
class BishamonSEManager {
public:
    static std::shared_ptr<BishamonSEManager> Instance();

    /// Whether the sheet is loaded afterwards.
    bool LoadIfNeed(const std::string& cueSheetName);

    /// Plays the cue that is named like the sheet. Null when the sheet cannot be loaded.
    std::shared_ptr<SePlayer> Play(const std::string& cueSheetName, float pan = 0);

    /// Unloads the sheets that it loaded itself. The next Instance is a fresh manager.
    void Dispose();

private:
    static inline PerRun<std::shared_ptr<BishamonSEManager>> _instance;

    std::set<std::string> _loadedCueSheet;
};

} // namespace Tamsel
