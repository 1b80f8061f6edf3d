#include "engine/ui/canvas/CanvasElement.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/InlineRenderer.h"

namespace Engine {

DESCRIBE(CanvasElement) {}

CanvasParts CanvasParts::Of(const Node& node) {
    CanvasParts parts;
    for (const auto& component : node.OwnedComponents()) {
        if (auto* element = dynamic_cast<CanvasElement*>(component.get())) {
            if (element->IsEnabled()) {
                element->Enlist(parts);
            }
        } else if (const auto* canvas = dynamic_cast<const Canvas*>(component.get())) {
            parts.canvas = canvas;
        } else if (auto* renderer = dynamic_cast<InlineRenderer*>(component.get()); renderer && renderer->IsEnabled()) {
            parts.renderer = renderer;
        }
    }
    return parts;
}

} // namespace Engine
