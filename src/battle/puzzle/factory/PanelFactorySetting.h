#pragma once

#include "battle/puzzle/addition/PanelAdditionSetting.h"
#include "battle/puzzle/factory/PanelSettingBase.h"

namespace Tamsel::Battle::Puzzle {

/// A panel skin: how each panel type is made, the covers that may lie over panels, and the cells of terrain that a
/// quest's board may add to the board's own, each shown by the terrain's template.
class PanelFactorySetting : public Asset {
    DESCRIBED(PanelFactorySetting, Asset);

public:
    /// The first setting of that type, or null.
    const PanelSettingBase* GetSetting(PanelType type) const;
    std::shared_ptr<const Sprite> GetPanelIcon(PanelType type, Tamsel::Element element) const;
    const PanelAdditionSetting* Additions() const { return _additions.get(); }
    const std::vector<std::shared_ptr<PanelSettingBase>>& Settings() const { return _settings; }
    const std::vector<Vec2>& Terrain() const { return _terrain; }
    const Ref<Node>& TerrainPrefab() const { return _terrainPrefab; }

private:
    std::vector<std::shared_ptr<PanelSettingBase>> _settings;
    std::shared_ptr<PanelAdditionSetting> _additions;
    std::vector<Vec2> _terrain;
    Ref<Node> _terrainPrefab;
};

} // namespace Tamsel::Battle::Puzzle
