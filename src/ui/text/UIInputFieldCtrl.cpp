/*
 * Copies a request's content type, line type and limit into the field, and reports focus changes
 * after the base class has handled them.
 */
#include "ui/text/UIInputFieldCtrl.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(UIInputFieldCtrl) {}

void UIInputFieldCtrl::Init(const InputFieldStatus& input) {
    SetContentType(input._textType == InputTextType::Number ? InputContent::Integer : InputContent::Standard);
    SetLineType(input._lineType);
    // Unlimited is -1 and is skipped here, while 0 is passed on.
    if (input._strCount >= 0) {
        SetCharacterLimit(input._strCount);
    }
}

void UIInputFieldCtrl::OnSelect() {
    Super::OnSelect();
    onSelect();
}

void UIInputFieldCtrl::OnDeselect() {
    Super::OnDeselect();
    onDeselect();
}

} // namespace Tamsel
