#pragma once

#include "Prelude.h"

namespace Engine {
class Graphic;
class Skeleton;
} // namespace Engine

namespace Tamsel::Home::CommonMenu {

/// Shows one character's model, idling, in a status window.
class StatusWindowIconCtrl : public Component {
    DESCRIBED(StatusWindowIconCtrl, Component);

public:
    /// Does nothing when that character is shown in that dress already.
    void WakeUp(int charaId, uint8_t dressId);
    void UnloadIcon();
    void LoadSpine(const Ref<Node>& parent, Action<Ref<Skeleton>> onLoaded);

private:
    static constexpr int NoCharacter = -1;

    Ref<Node> _charaAnchor;
    Ref<Graphic> _icon;
    int CharaID = NoCharacter;
    uint8_t DressId = 0;
    Ref<Skeleton> _model;

    /// Rises with every unload, so that a model which arrives late is not shown.
    int _generation = 0;
};

} // namespace Tamsel::Home::CommonMenu
