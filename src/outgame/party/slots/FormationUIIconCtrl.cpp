/*
 * Holds character icons in slots and passes their drags and button presses on to whoever owns the
 * slot. It also plays the fade that brings an icon in, reporting its end through a counter shared
 * with the caller, and drives the icon that follows a drag, which can be hidden for a while and
 * shown again.
 */
#include "outgame/party/slots/FormationUIIconCtrl.h"

#include "engine/reflect/Describe.h"
#include "ui/buttons/groups/UIButtons.h"
#include "ui/icons/characters/UICharaIconBase.h"
#include "ui/switches/UIDisplaySwitch.h"
#include "util/extensions/ComponentEx.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Party {

DESCRIBE(FormationUIIconCtrl) {
    FIELDS(_anchor, _ctrl);
    OPTIONAL_FIELDS(_draggable, _tapArea);
}

DESCRIBE(PCListPinterCtrl) {
    FIELDS(_anchor);
}

void FormationUIIconCtrl::WhenCreated() {
    if (_draggable) {
        _draggable->OnEventCallBack.Add(this, [this](UIDraggableItem&, DraggableItemEvent event) {
            // The handler stays registered while the holder is disabled, so this test is what
            // keeps its touches from being reported.
            if (IsEnabled()) {
                OnEventCallBack(Ref<FormationUIIconCtrl>(this), event);
            }
        });
    }
}

void FormationUIIconCtrl::SetCharacter(const CharacterPack& pack) {
    if (Icon()) {
        if (const Ref<UIButtons> buttons = Icon()->Owner().GetComponent<UIButtons>()) {
            if (pack) {
                buttons->OnButtonClick = Bind(this, [this](const std::string& key) {
                    // Param is read at the press, so the callback gets the pack the holder has at
                    // that moment.
                    if (OnButtonCallBack) {
                        OnButtonCallBack(key, Param);
                    }
                });
            } else {
                buttons->Clear();
            }
        }
    }
    UICharaIconCtrl::SetCharacter(pack);
}

void FormationUIIconCtrl::SetDetail(bool on) {
    if (Icon()) {
        if (const Ref<UIDisplaySwitch> display = Icon()->Owner().GetComponent<UIDisplaySwitch>()) {
            display->SetSwitch(on);
        }
    }
}

void FormationUIIconCtrl::SetTappable(bool tappable) {
    ComponentEx::SetActiveSafe(_tapArea, tappable);
}

void FormationUIIconCtrl::SetVisible(bool visible) {
    ComponentEx::SetActiveSafe(_anchor, visible);
}

void FormationUIIconCtrl::FadeIn(const std::shared_ptr<int>& playing) {
    if (_ctrl) {
        // Each fade adds one and takes one off at its end, so several holders can share a counter
        // that is back at 0 once all have ended. The end callback keeps its own hold on the
        // counter, which thus outlives a waiting routine that is stopped early.
        ++*playing;
        _ctrl->Play(FadeInState);
        _ctrl->OnAnimationEnd().Set([playing] { --*playing; });
    }
    SetVisible(true);
}

void FormationUIIconCtrl::ForgetFadeIn() {
    if (_ctrl) {
        _ctrl->OnAnimationEnd().Clear();
    }
}

void PCListPinterCtrl::SetVisible(bool visible) {
    ComponentEx::SetActiveSafe(_anchor, visible);
}

void PCListPinterCtrl::WakeUp(float seconds) {
    // A second call starts the delay afresh; if the earlier routine kept running, it would show
    // the icon too soon.
    Thread.Stop();
    SetVisible(false);
    Thread = StartRoutine(ProcWakeUp(seconds));
}

Routine PCListPinterCtrl::ProcWakeUp(float seconds) {
    co_await Seconds(seconds);
    SetVisible(true);
    Thread = nullptr;
}

void PCListPinterCtrl::WhenDisabled() {
    // The pending delay is stopped as well, since it would otherwise show the icon again after it
    // was hidden here.
    Thread.Stop();
    SetVisible(false);
}

} // namespace Tamsel::Party
