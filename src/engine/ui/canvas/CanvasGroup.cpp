#include "engine/ui/canvas/CanvasGroup.h"

#include "engine/reflect/Describe.h"

namespace Engine {

DESCRIBE(CanvasGroup) {
    FIELDS(_alpha, _interactable, _blocksRaycasts);
}

namespace {

/// The group that the node's canvas parts name: the last that is enabled. A fade asks this of every node above each
/// renderer below it in every frame, so only the one type is looked for.
const CanvasGroup* EnabledGroup(const Node& node) {
    const CanvasGroup* group = nullptr;
    for (const auto& component : node.OwnedComponents()) {
        if (component->GetTypeInfo().DerivesFrom(CanvasGroup::StaticType()) && component->IsEnabled()) {
            group = static_cast<const CanvasGroup*>(component.get());
        }
    }
    return group;
}

} // namespace

float CanvasGroup::AlphaAt(Ref<Node> node) {
    return node ? OwnAlpha(*node) * AlphaAt(node->Parent()) : 1;
}

float CanvasGroup::OwnAlpha(const Node& node) {
    const CanvasGroup* group = EnabledGroup(node);
    return group ? group->_alpha : 1;
}

bool CanvasGroup::AllowsInteractionAt(Ref<Node> node) {
    const CanvasGroup* group = node ? EnabledGroup(*node) : nullptr;
    return !node || ((!group || group->_interactable) && AllowsInteractionAt(node->Parent()));
}

} // namespace Engine
