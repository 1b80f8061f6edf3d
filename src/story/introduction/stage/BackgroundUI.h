#pragma once

#include "story/introduction/stage/CameraController.h"
#include "story/introduction/stage/TapEvent.h"

namespace Tamsel::Introduct {

/// The stage's background picture: the stage's size, the area in which the main character may walk, and a target
/// for taps that land on nothing else.
class BackgroundUI final : public TouchableObject {
    DESCRIBED(BackgroundUI, TouchableObject);

public:
    void Init();

    /// The background's rectangle in stage units; the zero rectangle while a reference is missing.
    Rect GetRect() const;
    const Rect& GetStoredRect() const { return _rect; }
    void SetRect(const Rect& rect) { _rect = rect; }
    const Rect& MoveArea() const { return _moveArea; }
    void SetMoveArea(const Rect& area) { _moveArea = area; }

private:
    Ref<Node> _baseBackground;
    Ref<Node> _rearCanvas;
    MarginSet _moveAreaMargin;
    Rect _rect{};
    Rect _moveArea{};
};

/// A layer of the background that shifts with the camera: 1 stays in the stage, 0 stays on the screen.
class BackgroundObject final : public Component {
    DESCRIBED(BackgroundObject, Component);

private:
    void EachLateFrame() override;

    float _moveRatio = 1;
};

} // namespace Tamsel::Introduct
