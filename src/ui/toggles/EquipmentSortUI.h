/*
 * Binds the generic toggle and its group to the keys of an equipment sort. Each toggle carries one
 * key, and the group reports the key of the toggle that is on.
 */
#pragma once

#include "engine/reflect/Enum.h"
#include "ui/toggles/UIToggle.h"
#include "ui/toggles/UIToggleGroup.h"

namespace Engine {
class Button;
class Image;
class Sprite;
} // namespace Engine

namespace Tamsel {

ENUM(EquipmentSortType, int32_t, Acquisition, Rarity, Level, CombatPower, Hp, Atk, Def, Heal, CriticalRatio,
     CriticalScale);

/// Stands for one key by which equipment is sorted.
class EquipmentSortTypeToggle : public UIToggle<EquipmentSortType> {
    // Names UIToggleBase, not the template between them, as parent; the described `isOn` and
    // `cueName` belong to that base.
    DESCRIBED(EquipmentSortTypeToggle, UIToggleBase);

public:
    EquipmentSortType Value() const override { return _sortType; }

private:
    void OnUpdateUI() override;

    EquipmentSortType _sortType{};
    Ref<Image> _image;
    std::shared_ptr<const Sprite> _offSprite;
    std::shared_ptr<const Sprite> _onSprite;
};

class EquipmentSortTypeToggleGroup : public UIToggleGroup<EquipmentSortType> {
    DESCRIBED(EquipmentSortTypeToggleGroup, UIToggleGroupBase);
};

} // namespace Tamsel
