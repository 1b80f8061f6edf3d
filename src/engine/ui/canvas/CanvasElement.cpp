#include "engine/ui/canvas/CanvasElement.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/InlineRenderer.h"

namespace Engine {

DESCRIBE(CanvasElement) {}

CanvasParts CanvasParts::Of(const Node& node) {
    CanvasParts parts;
    // By the components' descriptions, which are one short walk up their bases: cheaper than a cast, and this runs for
    // every node of every canvas in every frame.
    for (const auto& component : node.OwnedComponents()) {
        const TypeInfo& type = component->GetTypeInfo();
        if (type.DerivesFrom(CanvasElement::StaticType())) {
            if (component->IsEnabled()) {
                static_cast<CanvasElement&>(*component).Enlist(parts);
            }
        } else if (type.DerivesFrom(Canvas::StaticType())) {
            parts.canvas = static_cast<const Canvas*>(component.get());
        } else if (type.DerivesFrom(InlineRenderer::StaticType()) && component->IsEnabled()) {
            parts.renderer = static_cast<InlineRenderer*>(component.get());
        }
    }
    return parts;
}

} // namespace Engine
