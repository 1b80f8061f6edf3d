#pragma once

#include "Prelude.h"
#include "engine/ui/controls/InputField.h"
#include "masterdata/enums/SystemEnums.h"

namespace Tamsel {

/// What a screen asks of a text entry, and what the player entered.
struct InputFieldStatus {
    static constexpr int Unlimited = -1;

    /// Holds the text to begin with.
    Ref<Text> _textComponent;
    InputTextType _textType = InputTextType::Nothing;
    InputLines _lineType = InputLines::SingleLine;
    int _strCount = Unlimited;

    /// Written when the dialog closes, however it was answered.
    std::string _inputString;
};

/// An input field that is set up from an InputFieldStatus, and tells when it gains and loses the focus.
class UIInputFieldCtrl : public InputField {
    DESCRIBED(UIInputFieldCtrl, InputField);

public:
    /// Without a limit in `input`, the field keeps the one it has.
    void Init(const InputFieldStatus& input);

    void OnSelect() override;
    void OnDeselect() override;

    Action<> onSelect;
    Action<> onDeselect;
};

} // namespace Tamsel
