/*
 * Looks up how a panel type is made by walking the skin's settings in order, and gets icons
 * through the same lookup.
 */
#include "battle/puzzle/factory/PanelFactorySetting.h"

#include "engine/reflect/Describe.h"

namespace Tamsel::Battle::Puzzle {

DESCRIBE(PanelFactorySetting) {
    FIELDS(_settings);
    OPTIONAL_FIELDS(_additions, _terrain, _terrainPrefab);
}

const PanelSettingBase* PanelFactorySetting::GetSetting(PanelType type) const {
    for (const auto& setting : _settings) {
        // Empty slots in the list are skipped, and of two settings for one type the later is never
        // reached.
        if (setting && setting->GetPanelType() == type) {
            return setting.get();
        }
    }
    return nullptr;
}

std::shared_ptr<const Sprite> PanelFactorySetting::GetPanelIcon(PanelType type, Tamsel::Element element) const {
    const PanelSettingBase* setting = GetSetting(type);
    return setting ? setting->GetIcon(element) : nullptr;
}

} // namespace Tamsel::Battle::Puzzle
