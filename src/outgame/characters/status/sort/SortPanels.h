#pragma once

#include "ui/toggles/EquipmentSortUI.h"
#include "userdata/models/SortEnums.h"

namespace Engine {
class Button;
class Image;
class Sprite;
} // namespace Engine

namespace Tamsel {
class AnimatorCtrl;
class OrderAscendingSwitch;
} // namespace Tamsel

namespace Tamsel::Sort {

ENUM(CharacterSortType, int32_t, Acquisition, Rarity, Level, CombatPower, Hp, Atk, Def, Heal, CriticalRatio,
     CriticalScale);
ENUM(CharacterFilterType, int32_t, Rarity1, Rarity2, Rarity3, Rarity4, Rarity5, ElementRed, ElementBlue, ElementGreen,
     ElementYellow, ElementAll, RoleAttacker, RoleDefender, RoleHealer, RoleSupporter, RoleBalance);
/// The screen whose stored equipment setting is meant.
ENUM(EquipmentSortScene, int32_t, ChangeEquipment, Inventory);

/// How the character list was last sorted and narrowed. No filter list until a filter was first chosen.
struct CharacterSortSetting {
    bool Ascending = false;
    CharacterSortType SortType = CharacterSortType::Acquisition;
    std::optional<std::vector<CharacterFilterType>> FilterTypes;

    RECORD(CharacterSortSetting, Ascending, SortType, FilterTypes);
};

/// How an equipment list was last sorted and narrowed.
struct EquipmentSortSetting {
    bool Ascending = false;
    EquipmentSortType SortType = EquipmentSortType::Acquisition;
    std::optional<std::vector<EquipmentFilterType>> FilterTypes;

    RECORD(EquipmentSortSetting, Ascending, SortType, FilterTypes);
};

/// Puts the sprite into the image, when there is one.
void ShowToggleSprite(const Ref<Image>& image, std::shared_ptr<const Sprite> sprite);

/// A toggle that shows one sprite while on and another while off.
template <class T> class SpriteValueToggle : public UIToggle<T> {
protected:
    void ShowSprite(bool on) { ShowToggleSprite(_image, on ? _onSprite : _offSprite); }

    Ref<Image> _image;
    std::shared_ptr<const Sprite> _offSprite;
    std::shared_ptr<const Sprite> _onSprite;
};

class CharacterSortTypeToggle : public SpriteValueToggle<CharacterSortType> {
    DESCRIBED(CharacterSortTypeToggle, UIToggleBase);

public:
    CharacterSortType Value() const override { return _sortType; }

private:
    void OnUpdateUI() override { ShowSprite(IsOn()); }

    CharacterSortType _sortType{};
};

class CharacterFilterTypeToggle : public SpriteValueToggle<CharacterFilterType> {
    DESCRIBED(CharacterFilterTypeToggle, UIToggleBase);

public:
    CharacterFilterType Value() const override { return _filterType; }

private:
    void OnUpdateUI() override { ShowSprite(IsOn()); }

    CharacterFilterType _filterType{};
};

/// A filter of the equipment panel; it looks switched off while the list cannot use it.
class EquipmentFilterTypeToggle : public SpriteValueToggle<EquipmentFilterType> {
    DESCRIBED(EquipmentFilterTypeToggle, UIToggleBase);

public:
    EquipmentFilterType Value() const override { return _filterType; }
    /// Takes the first image below it.
    void ResetImage();

private:
    void OnUpdateUI() override;

    EquipmentFilterType _filterType{};
    std::shared_ptr<const Sprite> _disableSprite;
};

class CharacterSortTypeToggleGroup : public UIToggleGroup<CharacterSortType> {
    DESCRIBED(CharacterSortTypeToggleGroup, UIToggleGroupBase);
};

class CharacterFilterTypeToggleGroup : public UIToggleGroup<CharacterFilterType> {
    DESCRIBED(CharacterFilterTypeToggleGroup, UIToggleGroupBase);
};

/// The panel in which the character list's key, direction and filters are chosen.
class CharacterSortUI : public Component {
    DESCRIBED(CharacterSortUI, Component);

public:
    void Dispose();
    /// Collects the filters below it.
    void ResetFilters();

    Ref<CharacterSortTypeToggleGroup> SortToggleGroup;
    std::vector<Ref<CharacterFilterTypeToggle>> FilterTypeToggles;
    Ref<Tamsel::OrderAscendingSwitch> OrderAscendingSwitch;
    Ref<Button> ResetButton;
    Ref<Button> CloseButton;
    Ref<AnimatorCtrl> Animtor;
};

/// The panel in which an equipment list's key, direction and filters are chosen.
class EquipmentSortUI : public Component {
    DESCRIBED(EquipmentSortUI, Component);

public:
    void Dispose();
    void ResetFilters();

    Ref<EquipmentSortTypeToggleGroup> SortTypeToggleGroup;
    std::vector<Ref<EquipmentFilterTypeToggle>> FilterTypeToggles;
    Ref<Tamsel::OrderAscendingSwitch> OrderAscendingSwitch;
    Ref<Button> CloseButton;
    Ref<Button> ResetButton;
    Ref<AnimatorCtrl> Animtor;
};

/// Loads the character list's setting, follows the panel's toggles and keeps the setting on close.
class CharacterSortUIController : public Trackable {
public:
    static constexpr char Key[] = "CharacterSortSetting";

    explicit CharacterSortUIController(Ref<CharacterSortUI> ui);

    void Init();
    void Open(Action<bool> onClosed);
    /// False while an animation plays.
    bool Close();
    void ResetSetting();
    /// The list's own direction button: kept at once.
    void SetAscending(bool ascending);
    void RefrectUI() {}
    void Dispose();

    bool IsAscending() const { return _setting.Ascending; }
    CharacterSortType SortType() const { return _setting.SortType; }
    const std::optional<std::vector<CharacterFilterType>>& FilterTypes() const { return _setting.FilterTypes; }

private:
    void OnSortChanged(CharacterSortType type);
    void OnOrderChanged(bool ascending);
    void OnFilterChanged(CharacterFilterType changed);

    Ref<CharacterSortUI> _ui;
    bool _changed = false;
    Action<bool> _onClosed;
    CharacterSortSetting _setting;
    std::vector<Subscription> _clicks;
};

/// The equipment panel: the same for the equipment lists of one screen.
class EquipmentSortUIController : public Trackable {
public:
    static constexpr char KeyFormat[] = "EquipmentSortSetting_{0}";

    explicit EquipmentSortUIController(Ref<EquipmentSortUI> ui) : _ui(std::move(ui)) {}

    /// Only the filters in `validateFilters` can be used; none leaves all of them usable.
    void Init(EquipmentSortScene scene, std::optional<std::vector<EquipmentFilterType>> validateFilters);
    void Open(Action<bool> onClosed);
    void Close();
    void ResetSetting();
    void SetAscending(bool ascending);
    void RefrectUI() {}
    void Dispose();

    bool IsAscending() const { return _setting.Ascending; }
    EquipmentSortType SortType() const { return _setting.SortType; }
    const std::optional<std::vector<EquipmentFilterType>>& FilterTypes() const { return _setting.FilterTypes; }

private:
    void OnSortChanged(EquipmentSortType type);
    void OnOrderChanged(bool ascending);
    void OnFilterChanged(EquipmentFilterType changed);

    Ref<EquipmentSortUI> _ui;
    bool _changed = false;
    Action<bool> _onClosed;
    EquipmentSortSetting _setting;
    EquipmentSortScene _scene = EquipmentSortScene::ChangeEquipment;
    std::string _saveKey;
    std::vector<Subscription> _clicks;
};

} // namespace Tamsel::Sort

namespace Tamsel {

/// The equipment panel's filter row; it does nothing of its own.
class EquipmentFilterTypeToggleGroup : public Component {
    DESCRIBED(EquipmentFilterTypeToggleGroup, Component);
};

} // namespace Tamsel
