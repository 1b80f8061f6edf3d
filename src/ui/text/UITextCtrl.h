#pragma once

#include "Prelude.h"
#include "engine/ui/graphics/Text.h"

namespace Tamsel {

/// How a component holds a text by its node. Without a text there, every operation does nothing.
class UITextCtrl {
public:
    /// Finds the text. SetText does so by itself; SetColor and Fit do nothing before one of the two.
    void Ready();

    void SetText(std::string_view text);
    void SetColor(Color color);

    /// Gives `target` the size that the text needs.
    void Fit(const Ref<Node>& target) const;
    const Ref<Node>& TextObject() const { return _textObject; }

    RECORD(UITextCtrl, _textObject);

private:
    Ref<Node> _textObject;
    Ref<Text> _text;
};

} // namespace Tamsel
