#pragma once

#include "ui/buttons/CommonButtonKind.h"
#include "ui/buttons/UIButtonObj.h"

namespace Tamsel {

/// A place for a common button: it borrows one of its own size while it is enabled.
class UICommonButtonObj : public UIButtonObj {
    DESCRIBED(UICommonButtonObj, UIButtonObj);

public:
    void SetText(const std::string& text) override;
    bool Enable() const override { return _enable; }
    void SetEnable(bool enable) override;
    void SetListener(Action<> listener) override { _action = std::move(listener); }

    /// The borrowed button's parent.
    const Ref<Node>& BtnAnchor();

private:
    void WhenCreated() override { _ctrl = UIButtonCtrl(); }
    void WhenEnabled() override;
    void WhenDisabled() override { Release(); }

    std::string BorrowedLabel() const;
    void Release();

    CommonButtonKind _kind{};

    /// The common text that it shows until code sets another.
    std::string _cmnTextKey;

    Ref<Node> _btnAnchor;
    Ref<UIButtonObj> _cmnBtn;
    Action<> _action;
    bool _enable = true;
    std::optional<std::string> _temptext;
};

} // namespace Tamsel
