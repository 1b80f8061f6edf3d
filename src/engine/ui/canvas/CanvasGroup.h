#pragma once

#include "engine/ui/canvas/CanvasElement.h"

namespace Engine {

/// Fades, locks or lets fingers through everything on and below its node. Faded out, it still takes hits.
class CanvasGroup final : public CanvasElement {
    DESCRIBED(CanvasGroup, CanvasElement);

public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Math::Clamp01(alpha); }
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    /// The product of the groups on and above the node.
    static float AlphaAt(Ref<Node> node);
    /// The alpha of the node's own group, the last enabled one; 1 without one.
    static float OwnAlpha(const Node& node);
    static bool AllowsInteractionAt(Ref<Node> node);

private:
    void Enlist(CanvasParts& parts) override { parts.group = this; }

    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

} // namespace Engine
