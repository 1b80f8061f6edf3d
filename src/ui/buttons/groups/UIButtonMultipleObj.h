#pragma once

#include "ui/buttons/UIButtonObj.h"

namespace Tamsel {

/// A button with further keyed buttons. A click on one of those is reported by itself, and then as a common click.
class UIButtonMultipleObj : public UIButtonObj {
    DESCRIBED(UIButtonMultipleObj, UIButtonObj);

public:
    struct BtnNode {
        std::string _key;
        UIButtonCtrl _ctrl;

        RECORD(BtnNode, _key, _ctrl);
    };

    void SetEnable(bool enable) override;
    void SetListener(Action<> listener) override { _listener = std::move(listener); }

    Action<BtnNode&> OnClickSeparate;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;

    std::vector<BtnNode> _btns;
    Action<> _listener;
};

} // namespace Tamsel
