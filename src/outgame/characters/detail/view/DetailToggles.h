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

/// One stance in the stance window's row; its value is the stance's place.
class StanceSelectToggle : public UIToggle<int> {
    DESCRIBED(StanceSelectToggle, UIToggleBase);

public:
    int Value() const override { return _index; }

protected:
    void OnUpdateUI() override;

private:
    int _index = 0;
    Ref<Node> _highlight;
};

/// The row of stances in the stance window; its value is the index of the stance shown.
class StanceSelectToggleGroup : public UIToggleGroup<int> {
    DESCRIBED(StanceSelectToggleGroup, UIToggleGroupBase);
};

} // namespace Tamsel::CharacterDetail
