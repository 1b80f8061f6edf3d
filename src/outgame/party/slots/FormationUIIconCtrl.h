#pragma once

#include "ui/gestures/UIDraggableItem.h"
#include "ui/icons/characters/UICharaIconCtrl.h"

namespace Tamsel {
class AnimatorCtrl;
} // namespace Tamsel

namespace Tamsel::Party {

/// Holds the icon of one party slot, or of one cell of a character list, and passes on its touches.
class FormationUIIconCtrl final : public UICharaIconCtrl {
    DESCRIBED(FormationUIIconCtrl, UICharaIconCtrl);

public:
    /// Also binds the icon's own buttons, when it has any, to OnButtonCallBack with this pack.
    void SetCharacter(const CharacterPack& pack) override;
    Ref<Node> IconAnchor() const override { return _anchor; }

    /// Sets the icon's on and off display, when it has one.
    void SetDetail(bool on);
    bool ValidIcon() const { return static_cast<bool>(Param); }
    void SetTappable(bool tappable);
    void SetVisible(bool visible);
    const Ref<AnimatorCtrl>& Ctrl() const { return _ctrl; }

    /// The state of the fade that brings an icon in.
    static constexpr char FadeInState[] = "In";

    /// Shows the icon and plays its fade-in, counted in `playing` until that has ended; an icon without an animator
    /// is only shown.
    void FadeIn(const std::shared_ptr<int>& playing);

    /// Lets go of the end of a fade-in that nothing waits for any more.
    void ForgetFadeIn();

    Event<Ref<FormationUIIconCtrl>, DraggableItemEvent> OnEventCallBack;
    Action<const std::string&, CharacterPack> OnButtonCallBack;

private:
    void WhenCreated() override;

    Ref<UIDraggableItem> _draggable;
    Ref<Node> _tapArea;
    Ref<Node> _anchor;
    Ref<AnimatorCtrl> _ctrl;
};

/// The icon that follows the finger while a member is dragged.
class PCListPinterCtrl final : public UICharaIconCtrl {
    DESCRIBED(PCListPinterCtrl, UICharaIconCtrl);

public:
    Ref<Node> IconAnchor() const override { return _anchor; }
    void SetVisible(bool visible);

    /// Hides the icon and shows it again after that many seconds.
    void WakeUp(float seconds);

private:
    void WhenDisabled() override;
    Routine ProcWakeUp(float seconds);

    Ref<Node> _anchor;
    RoutineHandle Thread;
};

} // namespace Tamsel::Party
