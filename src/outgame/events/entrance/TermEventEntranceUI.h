#pragma once

#include "masterdata/dto/QuestDtos.h"
#include "outgame/events/entrance/EventItemDispCtrl.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel {
class UIButtonObj;
class UITextCtrlObj;
} // namespace Tamsel

namespace Tamsel::Events {

/// The front of an event's entrance: the date on which it ends, and the buttons to its quests, its notice, its missions
/// and its shop.
class TermEventEntranceUI : public AnimatorCtrl {
    DESCRIBED(TermEventEntranceUI, AnimatorCtrl);

public:
    void Ready(std::shared_ptr<MapDto> dto);
    /// Taps count only while the opening does not play.
    bool Controllable() const { return !IsPlaying(); }
    /// The shop's item, as the player holds it now.
    void RefreshShop() { _btnShop.Refresh(); }

private:
    void WhenDestroyed() override { _btnShop.Dispose(); }

    Ref<UITextCtrlObj> _txtTerm;
    Ref<UIButtonObj> _btnQuest;
    Ref<UIButtonObj> _btnNotice;
    EventShopBtnCtrl _btnShop;
    EventMissionBtnCtrl _btnOrder;
};

} // namespace Tamsel::Events
