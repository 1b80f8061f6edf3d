#pragma once

#include "Prelude.h"
#include "engine/animation/Ease.h"
#include "engine/input/PointerEvent.h"

namespace Engine {
class Button;
class Camera;
class Canvas;
class EventTrigger;
class Image;
class Material;
class ScrollView;
} // namespace Engine

namespace Tamsel {

class UIToggleBase;

/// What a guide step points at.
struct GuideBaseInfo {};

/// A control of another screen, named by its path in the scene hierarchy.
struct GuideButtonInfo : GuideBaseInfo {
    std::string Path;

    RECORD(GuideButtonInfo, Path);
};

/// Darkens the screen but for a hole around one control, closes a frame in on it, and lets taps through to that
/// control alone. The control's own action runs; the frame only hears of it.
class TapFrame : public Component, public IRaycastFilter {
    DESCRIBED(TapFrame, Component);

public:
    /// Raised when the framed control is tapped.
    Event<> OnTap;

    void Init();
    /// Finds the control and moves the frame onto it; ends at once, with the error logged, when it cannot be used.
    /// A tap step shows the cursors and lets taps reach the control; any other step catches them all.
    Routine Show(GuideButtonInfo info, bool isTap);
    void Hide();
    void SetSquareMaskShader(float posX, float posY, float sizeX, float sizeY);

    /// True where the background catches the tap.
    bool IsRaycastLocationValid(Vec2 screenPoint, const Ref<Camera>& eventCamera) const override;

    bool IsAnimation() const { return isAnimation; }
    const Ref<Node>& TargetObject() const { return targetObject; }
    /// Whether a tap on the target will be told: an event trigger without a pointer-up entry gives nothing to hook.
    bool IsHooked() const { return targetObject && _hook.IsActive(); }

private:
    /// The hole is exactly the frame; the frame stands this far outside the control.
    static constexpr float maskMargin = 0;
    static constexpr float sizeMargin = 10;
    static constexpr float startMargin = 2000;

    void EachFrame() override;
    void WhenDestroyed() override { ClearHooks(); }

    /// Finds the control's click source and hooks it; false, with the error logged, when there is none.
    bool HookTarget(const std::string& path, bool isTap);
    void OnClick();
    void ClearHooks();
    void CopyScaler(const Canvas& targetCanvas);

    Ref<Image> _backgroundImage;
    Ref<Canvas> _frameRootCanvas;
    Ref<Node> _frame;
    std::vector<Ref<Node>> _cursors;
    float _tweenDuration = 0.3f;
    Ease _tweenType = Ease::Linear;
    std::shared_ptr<Material> backgroundMaterial;

    Ref<Node> targetObject;
    std::vector<Ref<Node>> _targetRaycastObjects;
    Vec2 canvasSize{0};
    Ref<Camera> targetCamera;
    bool isAnimation = false;
    Ref<Button> _button;
    Ref<EventTrigger> _eventTrigger;
    Ref<UIToggleBase> _toggle;
    /// The click handler on the hooked control; removed before another is hooked, so one tap ends one step.
    Subscription _hook;
    Ref<ScrollView> _frozenScroll;
    bool _frozenHorizontal = false;
    bool _frozenVertical = false;
};

} // namespace Tamsel
