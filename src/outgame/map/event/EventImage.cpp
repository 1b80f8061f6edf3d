/*
 * Puts the pictures of events and stages on screen, with the text that tells how long they last.
 * SetMap and SetStage both come down to Load, which builds the path and sets the sprite once it
 * has arrived. The header adds a notice button and an end date on top of that. The picture and the
 * text are optional, and calls for a missing one do nothing.
 */
#include "outgame/map/event/EventImage.h"

#include "api/quill/QuillPages.h"
#include "app/main/MainServices.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "framework/settings/IApplicationSettingManager.h"
#include "masterdata/text/MainTexts.h"
#include "ui/buttons/UIButtonObj.h"
#include "ui/text/UITextCtrlObj.h"

namespace Tamsel::Map::Event {

DESCRIBE(EventImage) {
    FIELDS(_type);
    OPTIONAL_FIELDS(_screen, _remainingTime);
}

DESCRIBE(EventStageHeaderUI) {
    OPTIONAL_FIELDS(_notice);
}

void EventImage::SetMap(Row<WorldMapMaster> map) {
    // The map's picture takes the group's number twice: for group 12 and the type bunner the path
    // is Event/12/event12bunner.png, while stage 3 of that group has Event/12/event3bunner.png.
    if (map) {
        Load(map->GroupId, map->GroupId);
    }
}

void EventImage::SetStage(const Row<StageMaster>& stage) {
    if (stage) {
        Load(stage->GroupId, stage->StageId);
    }
}

void EventImage::Load(int eventId, int id) {
    const std::string path = Format(EventImagePathFormat, eventId, id, EnumName(_type));
    // The holder answers nothing for the path that it holds already.
    if (AbRes.BundleName() == Format(AssetBundleResourceSlot::AssebBundlePath, path)) {
        return;
    }
    AbRes.Load(path, Bind(this, [this](const AssetHandle<Sprite>& sprite) {
                   // A load that brings no sprite leaves the picture shown before.
                   if (sprite) {
                       SetSprite(sprite);
                   }
               }));
}

void EventImage::SetSprite(const std::shared_ptr<const Sprite>& sprite) {
    if (_screen) {
        _screen->SetSprite(sprite);
    }
}

Ref<Node> EventImage::IconTransform() const {
    return _screen ? Ref<Node>(&_screen->Owner()) : nullptr;
}

void EventImage::SetRemainingTime(std::string_view text) {
    if (_remainingTime) {
        _remainingTime->SetActive(!text.empty());
        _remainingTime->SetText(text);
    }
}

void EventImage::SetRemainingTime(int64_t seconds) {
    SetRemainingTime(RemainingTimeText(seconds));
}

std::string EventImage::RemainingTimeText(int64_t seconds) {
    constexpr int64_t Minute = 60;
    constexpr int64_t Hour = 60 * Minute;
    constexpr int64_t Day = 24 * Hour;
    constexpr int64_t Year = 365 * Day;
    // Whole units, rounded down: 3599 gives 59 minutes, 3600 gives 1 hour, 86400 gives 1 day. The
    // last second before a year gives 364 days; from 365 days on, as below 1, the text is empty
    // and so the line is hidden.
    if (seconds < 1 || seconds >= Year) {
        return {};
    }
    if (seconds < Hour) {
        return Format(MainTexts::GetCommonTxt("GiftLLimitMinute"), seconds / Minute);
    }
    if (seconds < Day) {
        return Format(MainTexts::GetCommonTxt("GiftLLimitTime"), seconds / Hour);
    }
    return Format(MainTexts::GetCommonTxt("GiftLLimitDate"), seconds / Day);
}

void EventImage::Dispose() {
    AbRes.Unload();
}

void EventStageHeaderUI::SetMap(Row<WorldMapMaster> map) {
    EventImage::SetMap(map);
    if (!_notice) {
        return;
    }
    // A page index of 0 means that the map has no notice, and the button is hidden.
    _notice->SetActive(map && map->PageIndex != 0);
    if (!map) {
        return;
    }
    // The row is captured by value, and the address is worked out at the tap rather than now.
    _notice->SetListener([map] {
        const auto settings = MainServices::ApplicationSettingManager();
        const std::string url =
            settings ? settings->GetNoticeURL(std::to_string(map->TestPageIndex), std::to_string(map->PageIndex)) : "";
        QuillWebView::Show(map->Title, url);
    });
}

void EventStageHeaderUI::SetTo(const DateTimeOffset& to) {
    SetRemainingTime(UntilText(to));
}

std::string EventStageHeaderUI::UntilText(const DateTimeOffset& to) {
    // The clock of the date's own offset, wherever the device stands.
    return Format("{0:yyyy/MM/dd H:mm} まで", to);
}

} // namespace Tamsel::Map::Event
