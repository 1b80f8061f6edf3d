#pragma once

#include "Prelude.h"

namespace Tamsel {

/// Keyed buttons of which one is selected, like tabs. The selected one is the one that cannot be pressed.
class UIExclusiveButtonsCtrl : public Trackable {
public:
    /// Drives either kind of button.
    class UnitCtrl;

    struct ButtonInfo {
        std::string Key;

        /// It carries a UIButtonObj or a plain button; with neither it is skipped.
        Ref<Node> Button;
        std::shared_ptr<UnitCtrl> _unit;

        RECORD(ButtonInfo, Key, Button);
    };

    /// Hooks the buttons and selects the one at `id`, or else the first, without reporting it.
    void Ready(int id);
    void Apply();
    void Dispose();

    std::vector<ButtonInfo> Buttons;
    Action<const std::string&> OnSelected;

    RECORD(UIExclusiveButtonsCtrl, Buttons);

private:
    void Select(size_t index);

    std::optional<size_t> _now;
};

} // namespace Tamsel
