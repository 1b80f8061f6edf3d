/*
 * Tracks whether a finger holds a control and turns that into a look. The pointer handlers only
 * set flags; EachLateFrame then moves _sink, which rises during a press and springs back after it,
 * and dresses the target graphic with the tint and sprite of the state. Scale and material are not
 * applied here but worked out when LookScale and LookMaterial are asked.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/core/PerRun.h"
#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"

#include <cmath>

namespace Engine {
namespace {

constexpr float SinkSeconds = 0.06f;
constexpr float SpringSeconds = 0.24f;

/// A pressed control shrinks by this fraction, or by this many units if that is less.
constexpr float SinkFraction = 0.08f;
constexpr float SinkUnits = 16;

constexpr float LockedSaturation = 0.1f;

struct LockedLook {
    LockedLook() { material->SetFloat("_Sat", LockedSaturation); }

    std::shared_ptr<Material> material = Material::Create("UI/DefaultHSV");
};

PerRun<LockedLook> lockedLook;

/// From 1 to 0, with one small swing beyond.
float Spring(float t) {
    // Crosses 0 at a third of the time and is at -1/3 after two thirds, so a released control
    // briefly grows past its size.
    return (1 - t) * std::cos(t * 1.5f * Math::Pi);
}

} // namespace

DESCRIBE(Selectable) {
    FIELDS(_interactable, _transition, _pressedTint, _disabledTint);
    OPTIONAL_FIELDS(_targetGraphic, _pressedSprite, _disabledSprite);
    METHODS(SetInteractable);
}

bool Selectable::AcceptsInput() const {
    return IsActiveAndEnabled() && _interactable && CanvasGroup::AllowsInteractionAt(Owner());
}

void Selectable::SetTransition(Transition transition) {
    // Has to come before the change: under another transition, Dress would no longer take off a
    // swapped sprite.
    Dress(Color::White, nullptr);
    _transition = transition;
}

void Selectable::SetTargetGraphic(Ref<Graphic> graphic) {
    // Frees the old graphic from its tint and sprite while it can still be reached.
    Dress(Color::White, nullptr);
    _targetGraphic = std::move(graphic);
}

float Selectable::LookScale() const {
    if (_sink == 0 || _transition != Transition::Press) {
        return 1;
    }
    const Vec2 size = Owner().Size();
    // At full sink a control 100 long shrinks by 0.08, one 400 long by 16 / 400 = 0.04.
    return 1 - _sink * std::min(SinkFraction, SinkUnits / std::max({size.x, size.y, 1.0f}));
}

const Material* Selectable::LookMaterial() const {
    return !_interactable && !_targetGraphic && _transition == Transition::Press ? lockedLook->material.get() : nullptr;
}

Color Selectable::StateTint() const {
    if (_transition != Transition::Tint && _transition != Transition::Press) {
        return Color::White;
    }
    return _interactable ? Math::Lerp(Color::White, _pressedTint, _sink) : _disabledTint;
}

void Selectable::OnPointerDown(PointerEvent&) {
    // Decided once at the press, so a control that is unlocked under a resting finger does not
    // become pressed.
    _isHeld = AcceptsInput();
    _isUnderFinger = true;
}

void Selectable::OnPointerUp(PointerEvent&) {
    _isHeld = false;
}

void Selectable::WhenDisabled() {
    _isHeld = false;
    _sink = _sinkAtRelease = 0;
    Dress(Color::White, nullptr);
}

void Selectable::EachLateFrame() {
    if (IsPressed()) {
        // Both move together, so a short tap springs back from the depth it reached: 0.5 after
        // 0.03 seconds.
        _sink = _sinkAtRelease = Math::MoveTowards(_sink, 1, Time::UnscaledDelta() / SinkSeconds);
        _sinceRelease = 0;
    } else if (_sinkAtRelease > 0) {
        _sinceRelease += Time::UnscaledDelta();
        _sinkAtRelease = _sinceRelease < SpringSeconds ? _sinkAtRelease : 0;
        _sink = _sinkAtRelease * Spring(_sinceRelease / SpringSeconds);
    }
    // Set anew every late frame, which is why SetInteractable needs to change no more than the
    // flag.
    Dress(StateTint(), !_interactable ? _disabledSprite : IsPressed() ? _pressedSprite : nullptr);
}

void Selectable::Dress(Color tint, const std::shared_ptr<const Sprite>& sprite) const {
    if (_targetGraphic) {
        _targetGraphic->SetStateTint(tint);
    }
    if (_transition == Transition::SpriteSwap) {
        if (const Ref<Image> image = _targetGraphic ? _targetGraphic.As<Image>() : GetComponent<Image>()) {
            image->SetOverrideSprite(sprite);
        }
    }
}

} // namespace Engine
