#pragma once

#include "engine/ui/canvas/InlineRenderer.h"

namespace Engine {

/// Draws the Skeleton of its node.
class SkeletonRenderer final : public InlineRenderer {
    DESCRIBED(SkeletonRenderer, InlineRenderer);

public:
    void Draw(DrawList& list) override;
};

} // namespace Engine
