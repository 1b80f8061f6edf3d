/*
 * Runs the older sort panel and its direction arrow, and turns the player's choices into a reload
 * of the list. A toggle's change passes from SortUI to SortUICtrl, which gathers the key and the
 * filter bits while the panel is open. The list hears of them once the closing animation has
 * ended. ConnectSortControls joins panel, arrow and stored setting to that reload; the arrow
 * reloads at once, without waiting for a close.
 */
#include "outgame/characters/status/sort/SortUI.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Text.h"
#include "ui/tint/UIColorHSV.h"
#include "util/extensions/EnumEx.h"

namespace Tamsel::Status {

DESCRIBE(SortToggle) {
    FIELDS(_sortOrder);
    OPTIONAL_FIELDS(text);
}

DESCRIBE(SortToggleGroup) {}

DESCRIBE(PickupToggle) {
    FIELDS(toggle);
    OPTIONAL_FIELDS(text);
}

DESCRIBE(LiftOrderSwitch) {
    FIELDS(text);
}

DESCRIBE(SortUI) {
    FIELDS(_animator, sortToggleGroup);
    OPTIONAL_FIELDS(pickupToggles);
    METHODS(OnAnimationEnded, Close);
    type.States("_animator", {AnimationNameOpen, AnimationNameClose});
}

DESCRIBE(SortUICtrl) {
    FIELDS(_sortUi);
}

// The toggles

void SortToggle::OnUpdateUI() {
    // The lookup repeats on each update until a UIColorHSV is found; a toggle without one keeps
    // its colour.
    if (!_hsv) {
        _hsv = GetComponent<UIColorHSV>();
    }
    if (_hsv) {
        IsOn() ? _hsv->SetDark() : _hsv->SetDefault();
    }
}

void SortToggle::ResetFields() {
    if (!text) {
        text = Owner().GetComponentInChildren<Text>();
    }
    // The key Acquisition, for example, names the node "AcquisitionToggle".
    Owner().SetName(EnumToString(_sortOrder) + "Toggle");
    if (text) {
        text->SetText(SortOrderEx::GetName(_sortOrder));
    }
}

bool PickupToggle::isOn() const {
    return toggle->IsOn();
}

void PickupToggle::SetIsOn(bool on) {
    toggle->SetIsOn(on);
}

void PickupToggle::WhenStarted() {
    toggle->OnValueChanged.Add(this, [this](bool) { OnUpdateUI(); });
}

void PickupToggle::ResetFields() {
    if (!toggle) {
        toggle = GetComponent<Toggle>();
    }
    if (!text) {
        text = Owner().GetComponentInChildren<Text>();
    }
    Owner().SetName(ToggleName());
    if (text) {
        text->SetText(PickupOrderName());
    }
}

void LiftOrderSwitch::ResetFields() {
    if (!text) {
        text = Owner().GetComponentInChildren<Text>();
    }
}

void LiftOrderSwitch::OnUpdateUI() {
    text->SetText(EnumEx::GetValue<std::string>(Value()));
}

// The panel

void SortUI::WhenStarted() {
    sortToggleGroup->OnValueChanged.Add(this, &SortUI::OnSortOrderChanged);
    for (const Ref<PickupToggle>& pickup : pickupToggles) {
        pickup->toggle->OnValueChanged.Add(this, [this, pickup](bool) {
            if (pickup) {
                OnPickupOrderChanged(*pickup);
            }
        });
    }
}

void SortUI::Init(Tamsel::SortOrder sortOrder, int pickupOrder, Action<> closed) {
    sortToggleGroup->SetValue(sortOrder);
    for (const Ref<PickupToggle>& pickup : pickupToggles) {
        // With pickupOrder 5, a filter of bit 4 turns on (5 & 4 = 4) and one of bit 2 turns off (5
        // & 2 = 0).
        pickup->SetIsOn((pickupOrder & pickup->PickupOrder()) != 0);
    }
    onClosed = std::move(closed);
}

void SortUI::Open() {
    Owner().SetActive(true);
    _animator->Play(AnimationNameOpen);
}

void SortUI::Close() {
    // Starts the animation and returns; hiding the panel and calling onClosed wait for
    // OnAnimationEnded.
    _animator->Play(AnimationNameClose);
}

void SortUI::OnAnimationEnded(const std::string& state) {
    if (state != AnimationNameClose) {
        return;
    }
    // The panel is hidden before the callback, so the list reloads with the panel already gone.
    Owner().SetActive(false);
    if (onClosed) {
        onClosed();
    }
}

// Works through the toggles alone: the controller's copy changes when they report their new
// values.
void SortUI::ResetAllToggles() {
    sortToggleGroup->SetOn(0, true);
    for (const Ref<PickupToggle>& pickup : pickupToggles) {
        pickup->SetIsOn(false);
    }
}

void SortUI::OnSortOrderChanged(Tamsel::SortOrder order) {
    if (onSortOrderChanged) {
        onSortOrderChanged(order);
    }
}

void SortUI::OnPickupOrderChanged(PickupToggle& toggle) {
    if (onPickupOrderChanged) {
        onPickupOrderChanged(toggle.PickupOrder(), toggle.isOn());
    }
}

void SortUI::SearchToggles() {
    sortToggleGroup = Owner().GetComponentInChildren<SortToggleGroup>(Inactive::Include);
    // Clearing first keeps a second search from listing a filter twice.
    pickupToggles.clear();
    for (const Ref<PickupToggle>& pickup : Owner().GetComponentsInChildren<PickupToggle>(Inactive::Include)) {
        pickupToggles.push_back(pickup);
    }
}

// Its controller

void SortUICtrl::Init(const SortSetting& setting, Action<Tamsel::SortOrder, int> onClose) {
    _sortOrder = setting.SortOrder;
    _pickupOrder = setting.PickupOrder;
    // The lambda reads the members when the panel closes, not now, and so hands over what the
    // toggles have changed in between.
    _sortUi->Init(_sortOrder, _pickupOrder, Bind(this, [this, onClose] { onClose(_sortOrder, _pickupOrder); }));
}

void SortUICtrl::WhenStarted() {
    _sortUi->onSortOrderChanged = Bind(this, &SortUICtrl::OnSortOrderChanged);
    _sortUi->onPickupOrderChanged = Bind(this, &SortUICtrl::OnPickupOrderChanged);
}

void SortUICtrl::OnSortOrderChanged(Tamsel::SortOrder order) {
    _sortOrder = order;
    Log::Debug("SortOrder={0}", EnumToString(order));
}

void SortUICtrl::OnPickupOrderChanged(int bit, bool on) {
    // From 5, turning bit 2 on gives 5 | 2 = 7; turning bit 4 off then gives 7 & ~4 = 3.
    _pickupOrder = on ? (_pickupOrder | bit) : (_pickupOrder & ~bit);
    Log::Debug("PickupOrder={0}", _pickupOrder);
}

void ConnectSortControls(Component* list, const Ref<SortUICtrl>& panel, const Ref<LiftOrderSwitch>& lift,
                         const SortSetting& setting, std::function<void(Tamsel::SortOrder, LiftOrder, int)> reload) {
    if (panel) {
        // The setting is held by reference here and in the switch's handler, so it must outlive
        // both. In return each call sees its present values, not those at the time of connecting.
        panel->Init(setting, Bind(list, [lift, &setting, reload](Tamsel::SortOrder order, int pickups) {
                        reload(order, lift ? lift->Value() : setting.LiftOrder, pickups);
                    }));
    }
    if (lift) {
        // Drops the handler of an earlier connection first; otherwise SetValue could set off that
        // handler's reload.
        lift->OnValueChanged = nullptr;
        lift->SetValue(setting.LiftOrder);
        lift->OnValueChanged = Bind(list, [&setting, reload](LiftOrder direction) {
            reload(setting.SortOrder, direction, setting.PickupOrder);
        });
    }
}

} // namespace Tamsel::Status
