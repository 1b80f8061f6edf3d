#pragma once

#include "ui/buttons/UIButtonCtrl.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {

/// "2/5" between two arrows. It only reports their taps: the screen turns the page and then calls SetPage.
class UIArrowPager : public Component {
    DESCRIBED(UIArrowPager, Component);

public:
    /// True for the right arrow.
    Action<bool> OnArrowClick;

    /// Pages count from 0.
    void SetPage(int page, int limit);

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    Ref<Text> _pager;
    UIButtonCtrl _arrowL;
    UIButtonCtrl _arrowR;
    std::string _format = "{0}/{1}";
};

} // namespace Tamsel
