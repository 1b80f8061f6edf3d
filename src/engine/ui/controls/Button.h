#pragma once

#include "engine/input/BoundCall.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine {

/// A control that is tapped. Some graphic on or below its node has to take the hits.
class Button : public Selectable, public IPointerClickHandler {
    DESCRIBED(Button, Selectable);

public:
    /// The listeners that code adds. Those of the content run before them, and are not cleared with them.
    Event<> OnClick;

    /// A tap that it turned away because it is locked by its own flag (not by a group above it): for a game that
    /// answers such a tap with a sound or a word.
    Event<> OnRefused;

    /// Fires all listeners, whether or not it accepts input.
    void Click();

    void OnPointerClick(PointerEvent& event) override;

private:
    BoundCalls _onClick;
};

} // namespace Engine
