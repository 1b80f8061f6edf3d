#pragma once

#include "engine/input/PointerEvent.h"
#include "engine/ui/canvas/CanvasElement.h"

namespace Engine {

class Material;
class Sprite;

/// How a control shows that it is pressed or locked. Press tints it too, but also lets it sink and spring back, and
/// drains its colour while it is locked.
ENUM(Transition, uint8_t, None, Tint, SpriteSwap, Press);

/// Base of the controls that a finger presses. Its look never changes the nodes, so animators are free to move them.
class Selectable : public CanvasElement,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
    DESCRIBED(Selectable, CanvasElement);

public:
    /// Its own flag. A locked control still stops fingers from reaching what lies behind.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }

    /// Active, enabled, interactable and not locked by a group above.
    bool AcceptsInput() const;
    bool IsPressed() const { return _isHeld && _isUnderFinger; }

    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition transition);

    /// What is tinted or has its sprite swapped. Without one, the whole control is tinted and its own image swapped.
    Ref<Graphic> TargetGraphic() const { return _targetGraphic; }
    void SetTargetGraphic(Ref<Graphic> graphic);

    /// Shown while it is pressed, if its transition swaps sprites.
    void SetPressedSprite(std::shared_ptr<const Sprite> sprite) { _pressedSprite = std::move(sprite); }

    /// How the canvas draws the node and everything below it.
    Color LookTint() const { return _targetGraphic ? Color::White : StateTint(); }
    float LookScale() const;
    const Material* LookMaterial() const;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent&) override { _isUnderFinger = true; }
    void OnPointerExit(PointerEvent&) override { _isUnderFinger = false; }

protected:
    /// An override calls these.
    void WhenDisabled() override;
    void EachLateFrame() override;

private:
    void Enlist(CanvasParts& parts) final { parts.control = this; }
    Color StateTint() const;
    void Dress(Color tint, const std::shared_ptr<const Sprite>& sprite) const;

    bool _interactable = true;
    Transition _transition = Transition::Press;
    Ref<Graphic> _targetGraphic;
    Color _pressedTint{0.92f, 0.89f, 0.92f, 1};
    Color _disabledTint{0.7f, 0.69f, 0.8f, 1};
    std::shared_ptr<const Sprite> _pressedSprite;
    std::shared_ptr<const Sprite> _disabledSprite;

    bool _isHeld = false;
    bool _isUnderFinger = false;

    /// 1 when fully pressed; it swings a little below 0 after a release.
    float _sink = 0;
    float _sinceRelease = 0;
    float _sinkAtRelease = 0;
};

} // namespace Engine
