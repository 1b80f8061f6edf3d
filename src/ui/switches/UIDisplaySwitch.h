#pragma once

#include "Prelude.h"

namespace Engine {
class Graphic;
} // namespace Engine

namespace Tamsel {

/// A look that is either on or off.
class UIDisplaySwitch : public Component {
    DESCRIBED(UIDisplaySwitch, Component);

public:
    bool Switch() const { return _on; }
    void SetSwitch(bool on);

private:
    virtual void Show(bool on) = 0;

    bool _on = false;
};

/// Shows one set of nodes when on and another when off.
class UIDisplaySwitchSimple : public UIDisplaySwitch {
    DESCRIBED(UIDisplaySwitchSimple, UIDisplaySwitch);

    void Show(bool on) override;

    std::vector<Ref<Node>> _onObjects;
    std::vector<Ref<Node>> _offObjects;
};

/// Gives graphics one colour when on and another when off.
class UIDisplaySwitchColor : public UIDisplaySwitch {
    DESCRIBED(UIDisplaySwitchColor, UIDisplaySwitch);

public:
    struct ColorSet {
        /// A colour without alpha switches the graphic off.
        void Switch(bool flag) const;

        Ref<Graphic> _target;
        Color _onColor = Color::White;
        Color _offColor = Color::Gray;

        RECORD(ColorSet, _target, _onColor, _offColor);
    };

private:
    void Show(bool on) override;

    std::vector<ColorSet> _setting;
};

} // namespace Tamsel
