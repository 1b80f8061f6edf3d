/*
 * Wires the raid and multi buttons that the event map's sub-screens share, according to the mode
 * shown now. Each button either steps back or opens the other kind of map, and everything is read
 * through the single `EventScene` instance, which must exist when these functions run and when a
 * button is tapped.
 */
#include "outgame/map/event/EventSideButtons.h"

#include "outgame/map/event/EventScene.h"
#include "ui/buttons/UIButtonObj.h"

namespace Tamsel::Map::Event {
namespace {

/// The button gives up its own listener before it goes back, so that a second tap does not go back twice.
void LeadBack(const Ref<UIButtonObj>& button) {
    if (button) {
        button->SetListener([button] {
            if (button) {
                // This may free the lambda that is running together with its captured `button`, so
                // the code after it must not use the capture.
                button->SetListener(nullptr);
            }
            EventScene::Instance()->ProcessBack();
        });
    }
}

void LeadTo(const Ref<UIButtonObj>& button, const Action<Row<WorldMapMaster>>& toOther,
            Row<WorldMapMaster> EventScene::* map) {
    if (button) {
        // The member pointer delays the reading: a `RaidMap` set after the wiring is still the one
        // passed on. `toOther` is called without a test, so it must be set.
        button->SetListener([toOther, map] { toOther((*EventScene::Instance()).*map); });
    }
}

} // namespace

const EventMapUIMgr::UIMode* CurrentSet() {
    return EventScene::Instance()->UIMgr()->ModeUI();
}

void SetSideButtons(const Ref<UIButtonObj>& raid, const Ref<UIButtonObj>& multi, Action<Row<WorldMapMaster>> toOther) {
    switch (EventScene::Instance()->MapMode()) {
    case EventMapMode::Raid:
        LeadBack(raid);
        LeadTo(multi, toOther, &EventScene::MultiMap);
        break;
    case EventMapMode::Multi:
        LeadTo(raid, toOther, &EventScene::RaidMap);
        LeadBack(multi);
        break;
    default:
        break;
    }
}

void RemoveSideListeners(const Ref<UIButtonObj>& raid, const Ref<UIButtonObj>& multi) {
    // Does not look at the mode, so it also clears listeners set in a raid or multi map after the
    // screen has turned to a normal one.
    for (const Ref<UIButtonObj>& button : {raid, multi}) {
        if (button) {
            button->SetListener(nullptr);
        }
    }
}

} // namespace Tamsel::Map::Event
