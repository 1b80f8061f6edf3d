#pragma once

#include "Prelude.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Tamsel {

/// A status value. Its subclasses can also set a candidate's value against it.
class UIStatusNumberBase : public Component {
    DESCRIBED(UIStatusNumberBase, Component);

public:
    virtual void Init(int st);

    /// Sets `newSt` against the value of the last Init; an equal one ends the comparison.
    virtual void StartComparison(int /*newSt*/) {}
    virtual void SetDifference(int /*diff*/) {}
    virtual void EndDiff() {}
    virtual Color GetDispColor(bool up) const;

protected:
    Ref<Text> _baseStatus;
};

/// Shows the compared value beside the present one.
class UIStatusNumber : public UIStatusNumberBase {
    DESCRIBED(UIStatusNumber, UIStatusNumberBase);

public:
    void Init(int st) override;
    void StartComparison(int newSt) override;

    /// Only a gain is shown.
    void SetDifference(int diff) override;
    void EndDiff() override;

    /// Colours every graphic under `pos`, by default those of the compared value.
    void SetDispColor(Color color, const Ref<Node>& pos = nullptr);

private:
    void ShowCompared(int value);

    Ref<Text> _upStatus;
    Ref<Node> _upStatusAnchor;
    std::string _newSTFormat = "{0}";
    int _status = 0;
};

/// A status number with a bar.
class UIStatusGauge : public UIStatusNumber {
    DESCRIBED(UIStatusGauge, UIStatusNumber);

public:
    void Init(int st) override;

    /// The value that fills the bar.
    int Full = 0;

private:
    Ref<Image> _gauge;
};

/// Shows the compared value in place of the present one, with an arrow.
class UIStatusUpNumber : public UIStatusNumberBase {
    DESCRIBED(UIStatusUpNumber, UIStatusNumberBase);

public:
    struct OverrideColor {
        bool StatusUp = false;
        Engine::Color Color;

        RECORD(OverrideColor, StatusUp, Color);
    };

    void Init(int st) override;
    void StartComparison(int newSt) override;
    void SetDifference(int diff) override;
    void EndDiff() override;
    Color GetDispColor(bool up) const override;

    void SetStatus(int value);
    void DispUpdate(int num, bool up);

    /// Back to the plain colour, without the arrow.
    void Clear();

private:
    Ref<Image> _arrow;
    std::vector<OverrideColor> _overrideColors;
    std::optional<Color> _baseColor;
    int _status = 0;
};

} // namespace Tamsel
