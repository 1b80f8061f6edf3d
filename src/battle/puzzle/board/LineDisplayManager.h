#pragma once

#include "Prelude.h"
#include "masterdata/enums/CharacterTraitsFwd.h"

namespace Engine {
class SpriteRenderer;
}

namespace Tamsel::Battle::Puzzle {

class PuzzleLaneCtrl;

/// The short line of arrows above a touched cell while its group is focused.
class LineDisplayManager : public Component {
    DESCRIBED(LineDisplayManager, Component);

public:
    void InvisibleTapLine();
    void DisplayTapLine(int id, const PuzzleLaneCtrl& lane);
    const std::vector<Ref<Node>>& Arrows() const { return _arrows; }

protected:
    void WhenCreated() override;

private:
    Ref<Node> _arrow;
    int _length = 2;
    std::vector<Ref<Node>> _arrows;
};

/// An arrow that takes an element's colour and stretches toward a target.
class LineDisplayCtrl : public Component {
    DESCRIBED(LineDisplayCtrl, Component);

public:
    void SetElement(Tamsel::Element element);
    void JointLine(const Ref<Node>& target);

private:
    std::vector<Ref<SpriteRenderer>> ElementColorGrahpics;
    float Scale = 68;
};

} // namespace Tamsel::Battle::Puzzle
