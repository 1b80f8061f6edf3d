#pragma once

#include "ui/buttons/UIButtonCtrl.h"

namespace Tamsel {

/// Several buttons that report through one callback, each with its key.
class UIButtons : public Component {
    DESCRIBED(UIButtons, Component);

public:
    struct ButtonStage {
        std::string key;
        UIButtonCtrl button;

        RECORD(ButtonStage, key, button);
    };

    void Clear() { OnButtonClick = nullptr; }

    Action<const std::string&> OnButtonClick;

private:
    void WhenCreated() override;

    std::vector<ButtonStage> _btns;
};

} // namespace Tamsel
