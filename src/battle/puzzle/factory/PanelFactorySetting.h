#pragma once

#include "battle/puzzle/addition/PanelAdditionSetting.h"
#include "battle/puzzle/factory/PanelSettingBase.h"

namespace Tamsel::Battle::Puzzle {

/// A panel skin: how each panel type is made, and the covers that may lie over panels.
class PanelFactorySetting : public Asset {
    DESCRIBED(PanelFactorySetting, Asset);

public:
    /// The first setting of that type, or null.
    const PanelSettingBase* GetSetting(PanelType type) const;
    std::shared_ptr<const Sprite> GetPanelIcon(PanelType type, Tamsel::Element element) const;
    const PanelAdditionSetting* Additions() const { return _additions.get(); }
    const std::vector<std::shared_ptr<PanelSettingBase>>& Settings() const { return _settings; }

private:
    std::vector<std::shared_ptr<PanelSettingBase>> _settings;
    std::shared_ptr<PanelAdditionSetting> _additions;
};

} // namespace Tamsel::Battle::Puzzle
