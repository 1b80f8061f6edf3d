#include "ui/text/UITextCtrl.h"

#include "util/extensions/ComponentEx.h"

namespace Tamsel {

void UITextCtrl::Ready() {
    _text = _textObject ? _textObject->GetComponent<Text>() : nullptr;
}

void UITextCtrl::SetText(std::string_view text) {
    if (!_text) {
        Ready();
    }
    ComponentEx::SetText(_text, text);
}

void UITextCtrl::SetColor(Color color) {
    if (_text) {
        _text->SetColor(color);
    }
}

void UITextCtrl::Fit(const Ref<Node>& target) const {
    if (_text && target) {
        // The width comes first, since the text may wrap at the target's.
        Layout::SetExtent(*target, AxisX, _text->PreferredWidth());
        Layout::SetExtent(*target, AxisY, _text->PreferredHeight());
    }
}

} // namespace Tamsel
