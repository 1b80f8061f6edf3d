/*
 * Guides the player to one control by hooking its click, closing a frame in on it and cutting a
 * matching hole into a dark background. Show looks the control up by path and tweens the frame,
 * while EachFrame copies the frame's place into the mask shader, so the hole follows the tween.
 * IsRaycastLocationValid decides which taps the background keeps. A click, a new target or
 * destruction goes through ClearHooks, which also gives a frozen scroll view its settings back.
 */
#include "story/tutorial/TapFrame.h"

#include "engine/animation/Tween.h"
#include "engine/input/EventTrigger.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/UiSpace.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Image.h"
#include "story/tutorial/TapEventHandler.h"
#include "ui/toggles/UIToggle.h"

namespace Tamsel {

DESCRIBE(TapFrame) {
    FIELDS(_backgroundImage, _frameRootCanvas, _frame, _tweenDuration, _tweenType);
    OPTIONAL_FIELDS(_cursors);
}

void TapFrame::Init() {
    // The material is made once, so a repeated Init only hides the frame.
    if (!backgroundMaterial) {
        backgroundMaterial = Material::Create("UI/SquareMask");
        _backgroundImage->SetMaterial(backgroundMaterial);
    }
    Hide();
}

// The click hook and a frozen scroll view are left alone here; ClearHooks releases those.
void TapFrame::Hide() {
    _frame->SetActive(false);
    SetSquareMaskShader(0, 0, 0, 0);
    // Without a frame the background neither darkens nor catches taps: a step whose screen lets taps through leaves
    // the screen usable, its own windows included.
    _backgroundImage->SetEnabled(false);
}

void TapFrame::SetSquareMaskShader(float posX, float posY, float sizeX, float sizeY) {
    if (backgroundMaterial) {
        backgroundMaterial->SetFloat("_PosX", posX);
        backgroundMaterial->SetFloat("_PosY", posY);
        backgroundMaterial->SetFloat("_SizeX", sizeX);
        backgroundMaterial->SetFloat("_SizeY", sizeY);
    }
}

bool TapFrame::HookTarget(const std::string& path, bool isTap) {
    // Must come before the lookup: if the old and the new target share a scroll view, its frozen
    // settings would otherwise be saved as the original ones.
    ClearHooks();
    const Ref<Node> found = Scenes::Find(path);
    if (!found) {
        Log::Error("{} is not found", path);
        return false;
    }
    // The first kind found wins, in the order button, event trigger, toggle. The target becomes
    // the node that carries the component, which may lie below the one named by the path.
    if ((_button = found->GetComponentInChildren<Button>())) {
        _hook = _button->OnClick.Add(this, &TapFrame::OnClick);
        targetObject = Ref(&_button->Owner());
    } else if ((_eventTrigger = found->GetComponentInChildren<EventTrigger>())) {
        if (_eventTrigger->HasListeners(PointerEventType::PointerUp)) {
            _hook = _eventTrigger->On(PointerEventType::PointerUp).Add(this, [this](PointerEvent&) { OnClick(); });
        }
        targetObject = Ref(&_eventTrigger->Owner());
    } else if ((_toggle = found->GetComponentInChildren<UIToggleBase>())) {
        _hook = _toggle->OnClicked().Add(this, &TapFrame::OnClick);
        targetObject = Ref(&_toggle->Owner());
    } else {
        Log::Error("targetObject is not found");
        return false;
    }
    const Ref<Canvas> canvas = Canvas::Of(*targetObject);
    if (!canvas) {
        Log::Error("TargetRootCanvas is not found");
        // The click is already hooked at this point, so it has to be released before giving up.
        ClearHooks();
        return false;
    }
    for (const Ref<Graphic>& graphic : targetObject->GetComponentsInChildren<Graphic>()) {
        if (graphic->IsRaycastTarget()) {
            _targetRaycastObjects.push_back(Ref(&graphic->Owner()));
        }
    }
    targetCamera = canvas->GetCamera();
    if (isTap) {
        // The frame is placed only once, so a target that could still scroll would slide out from
        // under it.
        if ((_frozenScroll = targetObject->GetComponentInParent<ScrollView>())) {
            _frozenHorizontal = _frozenScroll->IsHorizontal();
            _frozenVertical = _frozenScroll->IsVertical();
            _frozenScroll->SetHorizontal(false);
            _frozenScroll->SetVertical(false);
        }
    }
    // With the same reference resolution and match on both canvases, the frame's units scale like
    // those of the target.
    CopyScaler(*canvas);
    return true;
}

void TapFrame::CopyScaler(const Canvas& targetCanvas) {
    const Ref<CanvasScaler> from = targetCanvas.Owner().GetComponent<CanvasScaler>();
    const Ref<CanvasScaler> to = _frameRootCanvas->Owner().GetComponent<CanvasScaler>();
    if (from && to) {
        to->SetReferenceResolution(from->ReferenceResolution());
        to->SetMatch(from->Match());
    }
}

Routine TapFrame::Show(GuideButtonInfo info, bool isTap) {
    if (!HookTarget(info.Path, isTap)) {
        co_return;
    }
    isAnimation = true;
    _backgroundImage->SetEnabled(true);
    for (const Ref<Node>& cursor : _cursors) {
        if (cursor) {
            cursor->SetActive(isTap);
        }
    }
    // Keeps the frame far off to the side during the frame of waiting, so it does not flash up at
    // its old place.
    _frame->SetLocalPosition({-10000, 0, 0});
    _frame->SetActive(true);
    co_await NextFrame();

    const Ref<Node> space = _frame->Parent();
    canvasSize = _frameRootCanvas->Owner().Size();
    // The target may have gone during the wait, for instance through a click that cleared the
    // hooks.
    if (!targetObject || !space) {
        isAnimation = false;
        co_return;
    }
    const Rect rect = UiSpace::RectIn(*space, *targetObject);
    const Vec2 goalMin = rect.Min() - Vec2(sizeMargin);
    const Vec2 goalMax = rect.Max() + Vec2(sizeMargin);
    // A target from (100, 200) to (300, 260) gives a goal from (90, 190) to (310, 270) and a start
    // from (-1910, -1810) to (2310, 2270). The centre stays at (200, 230) while the size shrinks
    // to 220 by 80.
    const Vec2 startMin = goalMin - Vec2(startMargin);
    const Vec2 startMax = goalMax + Vec2(startMargin);
    const auto place = [frame = _frame](Vec2 low, Vec2 high) {
        frame->SetLocalPosition(Vec3((low + high) / 2.0f, 0));
        frame->SetSizeDelta(high - low);
    };
    place(startMin, startMax);
    const Flag settled;
    Tween::Value(_frame, 0, 1, _tweenDuration,
                 [=](float t) { place(startMin + (goalMin - startMin) * t, startMax + (goalMax - startMax) * t); },
                 {.ease = _tweenType, .onComplete = settled.Setter()});
    co_await Until(settled);
    isAnimation = false;
}

void TapFrame::EachFrame() {
    // canvasSize stays zero until the first Show has measured it, and the divisions below need it
    // positive.
    if (!_frame->ActiveSelf() || canvasSize.x <= 0 || canvasSize.y <= 0) {
        return;
    }
    const Vec2 position = TapFrameMath::MathToTex(Vec2(_frame->LocalPosition()), canvasSize);
    // The shader gets half sizes. On a canvas of 1000 by 2000, a frame of 220 by 80 at (200, 230)
    // gives position (0.7, 0.615) and size (0.11, 0.02).
    const Vec2 size = TapFrameMath::SizeToTex(_frame->Size() / 2.0f, canvasSize);
    SetSquareMaskShader(position.x, position.y, size.x, size.y);
}

bool TapFrame::IsRaycastLocationValid(Vec2 screenPoint, const Ref<Camera>&) const {
    // The first cursor stands for a tap step, since Show activates the cursors only then. Without
    // it, during the tween, or with no raycast graphics on the target, the background catches
    // every tap.
    if (_targetRaycastObjects.empty() || isAnimation || _cursors.empty() || !_cursors.front() ||
        !_cursors.front()->ActiveSelf()) {
        return true;
    }
    return std::ranges::none_of(_targetRaycastObjects, [&](const Ref<Node>& node) {
        // Uses the camera of the target's canvas, not the one passed in, because the nodes tested
        // belong to that canvas.
        return node && UiSpace::ContainsScreenPoint(*node, screenPoint, targetCamera);
    });
}

void TapFrame::OnClick() {
    // Clearing comes first because a listener may start the next Show, whose new hook would be
    // removed if this ran afterwards. Listeners therefore find TargetObject already empty.
    ClearHooks();
    OnTap();
}

void TapFrame::ClearHooks() {
    _hook.Dispose();
    _hook = {};
    if (_frozenScroll) {
        _frozenScroll->SetHorizontal(_frozenHorizontal);
        _frozenScroll->SetVertical(_frozenVertical);
    }
    _frozenScroll = nullptr;
    targetCamera = nullptr;
    targetObject = nullptr;
    _targetRaycastObjects.clear();
    _button = nullptr;
    _eventTrigger = nullptr;
    _toggle = nullptr;
}

} // namespace Tamsel
