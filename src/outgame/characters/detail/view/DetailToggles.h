#pragma once

#include "ui/toggles/UIToggleGroup.h"

namespace Tamsel::CharacterDetail {

/// A mark that is on or off, with a glow while it is on.
class HighlightToggle : public UIToggle<bool> {
    DESCRIBED(HighlightToggle, UIToggleBase);

public:
    bool Value() const override { return IsOn(); }

protected:
    void OnUpdateUI() override;

private:
    Ref<Node> _highlight;
};

/// The row of stances in the stance window; its value is the index of the stance shown.
class StanceSelectToggleGroup : public UIToggleGroup<int> {
    DESCRIBED(StanceSelectToggleGroup, UIToggleGroupBase);
};

} // namespace Tamsel::CharacterDetail
