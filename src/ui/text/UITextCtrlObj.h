#pragma once

#include "ui/text/UITextCtrl.h"

namespace Tamsel {

/// A text with a backing that can be hidden, and fitted to the text.
class UITextCtrlObj : public Component {
    DESCRIBED(UITextCtrlObj, Component);

public:
    void SetText(std::string_view text);
    void SetColor(Color color) { _textCtrl.SetColor(color); }
    void SetActive(bool active);

private:
    void WhenCreated() override { _textCtrl.Ready(); }

    UITextCtrl _textCtrl;
    Ref<Node> _anchor;
    bool _fit = false;
};

} // namespace Tamsel
