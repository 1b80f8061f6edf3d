#pragma once

#include "engine/ui/canvas/CanvasElement.h"

namespace Engine {

/// Shows, and lets fingers hit, only what lies inside its node's rectangle. The cheaper of the two masks.
class RectMask final : public CanvasElement {
    DESCRIBED(RectMask, CanvasElement);

private:
    void Enlist(CanvasParts& parts) override { parts.rectMask = this; }
};

/// Shows the children only where its node's graphic is opaque.
class Mask final : public CanvasElement {
    DESCRIBED(Mask, CanvasElement);

public:
    bool ShowsGraphic() const { return _showGraphic; }
    void SetShowsGraphic(bool shows) { _showGraphic = shows; }

private:
    void Enlist(CanvasParts& parts) override { parts.mask = this; }

    bool _showGraphic = true;
};

} // namespace Engine
