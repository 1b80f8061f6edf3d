#pragma once

#include "ui/toggles/UIToggleGroup.h"

namespace Tamsel {

/// One of the two choices of a download: with the voices, or without.
class VoiceDLCheckToggle final : public UIToggle<bool> {
    DESCRIBED(VoiceDLCheckToggle, UIToggle<bool>);

public:
    bool Value() const override { return _value; }

private:
    void OnUpdateUI() override { _checkMark->SetActive(IsOn()); }

    bool _value = false;
    Ref<Node> _checkMark;
};

/// Tells whether the voices are to be downloaded.
class VoiceDLCheckToggleGroup final : public UIToggleGroup<bool> {
    DESCRIBED(VoiceDLCheckToggleGroup, UIToggleGroup<bool>);
};

} // namespace Tamsel
