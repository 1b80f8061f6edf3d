/*
 * Builds a row of common buttons from a parameter list, finds them by key and reports the key of a
 * pressed one through OnSelected. The buttons come from UiServices and are given back to it on
 * Dispose.
 */
#include "ui/windows/units/CmnButtons.h"

#include "engine/reflect/Describe.h"
#include "framework/FrameworkServices.h"
#include "masterdata/text/MainTexts.h"
#include "ui/UiServices.h"
#include "util/extensions/FindFirst.h"

namespace Tamsel {

DESCRIBE(CmnButtons) {
    FIELDS(_buttonArea);
}

Ref<UIButtonObj> CmnButtons::Item(std::string_view key) const {
    const BtnCtrl* button = FindFirst(_btns, &BtnCtrl::Key, key);
    return button ? button->Entity : nullptr;
}

void CmnButtons::SetButtons(const std::vector<BtnParam>& params) {
    // A second call replaces the row instead of adding to it.
    Dispose();
    for (const BtnParam& param : params) {
        const Ref<UIButtonObj> button = UiServices::GenerateCommonButton(
            param.Kind, MainTexts::GetCommonTxt(param.TextKey), _buttonArea, param.Size);
        // The key is copied, as the parameters belong to the caller.
        button->SetListener(Bind(this, [this, key = param.Key] { OnSelected(key); }));
        _btns.push_back({param.Key, button});
    }
}

void CmnButtons::Dispose() {
    const std::vector<BtnCtrl> buttons = std::exchange(_btns, {});
    // Once the framework is gone the buttons are only forgotten, not given back.
    if (FrameworkServices::Available()) {
        for (const BtnCtrl& button : buttons) {
            UiServices::ReleseButton(button.Entity);
        }
    }
}

void CmnButtonsCtrl::Make(const Ref<Node>& folder) {
    Super::Make(folder);
    Entity->SetButtons(_params);
}

} // namespace Tamsel
