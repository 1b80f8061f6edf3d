#pragma once

#include "Prelude.h"
#include "util/arguments/TamselDefine.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {

/// Fills a text from the text tables whenever it is enabled.
class UILangText : public Component {
    DESCRIBED(UILangText, Component);

    void WhenEnabled() override;

    Ref<Text> _text;

    /// The category, and the key within it.
    std::string _key = TamselDefine::Home;
    std::string _name;
};

} // namespace Tamsel
