#include "engine/ui/canvas/CanvasGroup.h"

#include "engine/reflect/Describe.h"

namespace Engine {

DESCRIBE(CanvasGroup) {
    FIELDS(_alpha, _interactable, _blocksRaycasts);
}

float CanvasGroup::AlphaAt(Ref<Node> node) {
    const CanvasGroup* group = node ? CanvasParts::Of(*node).group : nullptr;
    return (group ? group->_alpha : 1) * (node ? AlphaAt(node->Parent()) : 1);
}

bool CanvasGroup::AllowsInteractionAt(Ref<Node> node) {
    const CanvasGroup* group = node ? CanvasParts::Of(*node).group : nullptr;
    return !node || ((!group || group->_interactable) && AllowsInteractionAt(node->Parent()));
}

} // namespace Engine
