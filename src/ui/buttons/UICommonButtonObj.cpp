/*
 * Borrows a common button on enabling and returns it on disabling. Text, enabled state and action
 * are kept here, so they outlast each loan and can be set before one.
 */
#include "ui/buttons/UICommonButtonObj.h"

#include "engine/reflect/Describe.h"
#include "framework/FrameworkServices.h"
#include "masterdata/text/MainTexts.h"
#include "ui/UiServices.h"

namespace Tamsel {

DESCRIBE(UICommonButtonObj) {
    FIELDS(_kind, _cmnTextKey);
    type["_ctrl"].optional = true;
}

const Ref<Node>& UICommonButtonObj::BtnAnchor() {
    if (!_btnAnchor) {
        _btnAnchor = Owner().AddChild("Anchor");
    }
    return _btnAnchor;
}

void UICommonButtonObj::WhenEnabled() {
    Release();
    _cmnBtn = UiServices::GenerateCommonButton(_kind, BorrowedLabel(), BtnAnchor(), Owner().Size());
    // The action is looked up at click time, so SetListener also takes effect during a loan.
    _cmnBtn->SetListener(Bind(this, [this] { _action(); }));
    _btnAnchor->SetAsFirstSibling();
    // The borrowed button arrives enabled, so the remembered state is applied again.
    SetEnable(_enable);
}

std::string UICommonButtonObj::BorrowedLabel() const {
    // A label of its own leaves the borrowed one blank, so the text does not show twice.
    return _text ? std::string() : _temptext.value_or(MainTexts::GetCommonTxt(_cmnTextKey));
}

void UICommonButtonObj::Release() {
    const Ref<UIButtonObj> button = std::exchange(_cmnBtn, nullptr);
    // The framework's services may already be gone when this is disabled; the reference is dropped
    // either way.
    if (FrameworkServices::Available()) {
        UiServices::ReleseButton(button);
    }
}

void UICommonButtonObj::SetText(const std::string& text) {
    _temptext = text;
    if (_text) {
        Super::SetText(text);
    } else if (_cmnBtn) {
        _cmnBtn->SetText(text);
    }
}

void UICommonButtonObj::SetEnable(bool enable) {
    _enable = enable;
    if (_cmnBtn) {
        _cmnBtn->SetEnable(enable);
    }
    Super::SetEnable(enable);
}

} // namespace Tamsel
