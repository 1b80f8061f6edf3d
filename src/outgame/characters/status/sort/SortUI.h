#pragma once

#include "outgame/characters/status/sort/SortSetting.h"
#include "ui/toggles/UISwitch.h"
#include "ui/toggles/UIToggleGroup.h"

namespace Engine {
class Animator;
class Text;
class Toggle;
} // namespace Engine

namespace Tamsel {
class UIColorHSV;
} // namespace Tamsel

namespace Tamsel::Status {

/// Stands for one key of the older sort panel; it darkens while it is on.
class SortToggle : public UIToggle<Tamsel::SortOrder> {
    DESCRIBED(SortToggle, UIToggleBase);

public:
    Tamsel::SortOrder Value() const override { return _sortOrder; }
    /// Shows the key's name; what the editor's reset does.
    void ResetFields();

protected:
    void OnUpdateUI() override;

private:
    Tamsel::SortOrder _sortOrder{};
    Ref<Text> text;
    mutable Ref<UIColorHSV> _hsv;
};

class SortToggleGroup : public UIToggleGroup<Tamsel::SortOrder> {
    DESCRIBED(SortToggleGroup, UIToggleGroupBase);
};

/// A filter of the older sort panel. The list that owns the panel says which bit it stands for.
class PickupToggle : public Component {
    DESCRIBED(PickupToggle, Component);

public:
    virtual int PickupOrder() const = 0;
    virtual std::string ToggleName() const = 0;
    virtual std::string PickupOrderName() const = 0;

    bool isOn() const;
    void SetIsOn(bool on);
    virtual void ResetFields();

    Ref<Toggle> toggle;
    Ref<Text> text;

protected:
    virtual void OnUpdateUI() = 0;
    void WhenStarted() override;
    void WhenEnabled() override { OnUpdateUI(); }
};

/// The direction of the older lists, shown as an arrow.
class LiftOrderSwitch : public UISwitch<Status::LiftOrder> {
    DESCRIBED(LiftOrderSwitch, Component);

public:
    /// Finds its text, as a reset in the editor does.
    void ResetFields();

protected:
    void OnUpdateUI() override;

private:
    Ref<Text> text;
};

/// The older slide-in panel of sort keys and filters.
class SortUI : public Component {
    DESCRIBED(SortUI, Component);

public:
    static constexpr char AnimationNameOpen[] = "Open";
    static constexpr char AnimationNameClose[] = "Close";

    void Init(Tamsel::SortOrder sortOrder, int pickupOrder, Action<> onClosed);
    void Open();
    void Close();
    /// The animation reports the end of each of its states.
    void OnAnimationEnded(const std::string& state);
    void ResetAllToggles();
    void OnSortOrderChanged(Tamsel::SortOrder order);
    void OnPickupOrderChanged(PickupToggle& toggle);
    /// Takes the first group and every filter below the panel.
    void SearchToggles();

    Action<Tamsel::SortOrder> onSortOrderChanged;
    Action<int, bool> onPickupOrderChanged;

private:
    void WhenStarted() override;

    Ref<Animator> _animator;
    Ref<SortToggleGroup> sortToggleGroup;
    std::vector<Ref<PickupToggle>> pickupToggles;
    Action<> onClosed;
};

/// Keeps what the older sort panel shows, and hands it to the list when the panel has closed.
class SortUICtrl : public Component {
    DESCRIBED(SortUICtrl, Component);

public:
    void Init(const SortSetting& setting, Action<Tamsel::SortOrder, int> onClose);

    Tamsel::SortOrder CurrentSortOrder() const { return _sortOrder; }
    int CurrentPickupOrder() const { return _pickupOrder; }

private:
    void WhenStarted() override;
    void OnSortOrderChanged(Tamsel::SortOrder order);
    void OnPickupOrderChanged(int bit, bool on);

    Ref<SortUI> _sortUi;
    Tamsel::SortOrder _sortOrder{};
    int _pickupOrder = 0;
};

/// Hooks a list's older sort panel and direction switch (either may be missing) to its reload, for as long as `list`
/// lives: a closed panel reloads with its order and pickups and the switch's direction, a turned switch with its
/// direction and the stored order and pickups. The switch first shows the stored direction, without a reload.
void ConnectSortControls(Component* list, const Ref<SortUICtrl>& panel, const Ref<LiftOrderSwitch>& lift,
                         const SortSetting& setting, std::function<void(Tamsel::SortOrder, LiftOrder, int)> reload);

} // namespace Tamsel::Status
