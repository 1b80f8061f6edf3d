#pragma once

#include "ui/buttons/UIButtonObj.h"
#include "util/input/EventTriggerCtrl.h"

namespace Tamsel {

class UIButtonSoundPlayer;

/// A button that either tells a tap from a long tap, or repeats ever faster while it is held. It reads the pointer
/// itself, and so also fires while it is not interactable.
class UIButtonObjEx : public UIButtonObj {
    DESCRIBED(UIButtonObjEx, UIButtonObj);

public:
    NESTED_ENUM(ButtonType, int32_t, Repeat, LongTap);

    void SetListener(Action<> listener) override { _listener = std::move(listener); }
    void SetLongTapListener(Action<> listener) { _listenerLongTap = std::move(listener); }

    const Ref<UIButtonSoundPlayer>& SoundPlayer() const { return _soundPlayer; }
    void SetSoundPlayer(Ref<UIButtonSoundPlayer> player) { _soundPlayer = std::move(player); }

private:
    void WhenCreated() override;
    void EachFrame() override;
    void WhenDisabled() override { EndHold(); }
    void WhenDestroyed() override;

    void OnPress();
    void OnRelease();
    void EndHold();
    void Send(const Action<>& listener);

    ButtonType _kind = ButtonType::LongTap;
    Ref<UIButtonSoundPlayer> _soundPlayer;

    Action<> _listener;
    Action<> _listenerLongTap;
    EventTriggerCtrl _trigger;
    bool _tapped = false;

    /// Seconds since the press, or since the last repeat.
    float _taptime = 0;
    float _repeatSpan = 0;
};

} // namespace Tamsel
