#pragma once

#include <memory>

namespace Engine {
class CueSheet;
}

namespace Tamsel {

class ICueSheetLoadSetting;

/// Performs one load. The setting must outlive it.
class CueSheetLoader {
public:
    explicit CueSheetLoader(const ICueSheetLoadSetting& setting) : _setting(setting) {}

    /// The sheet of that name if the engine already holds one, else the one from its files, else null.
    std::shared_ptr<const Engine::CueSheet> Load() const;

private:
    const ICueSheetLoadSetting& _setting;
};

} // namespace Tamsel
