#pragma once

#include "engine/format/DateTimeOffset.h"
#include "engine/render/Sprite.h"
#include "framework/assets/AssetBundleResourceCtrl.h"
#include "masterdata/quest/QuestRows.h"
#include "masterdata/table/Rows.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Tamsel {
class UIButtonObj;
class UITextCtrlObj;
} // namespace Tamsel

namespace Tamsel::Map::Event {

/// The kinds of an event's pictures; their names are part of the pictures' paths.
ENUM(EEventImageType, int32_t, bunner, icon);

/// A picture of an event or of one of its stages, loaded from the event's folder, with a line of text under it that
/// tells how long is left.
class EventImage : public Component {
    DESCRIBED(EventImage, Component);

public:
    static constexpr char EventImagePathFormat[] = "Event/{0}/event{1}{2}.png";

    /// The map's own picture.
    virtual void SetMap(Row<WorldMapMaster> map);
    /// The stage's picture, in its map's folder.
    void SetStage(const Row<StageMaster>& stage);
    void Load(int eventId, int id);

    void SetSprite(const std::shared_ptr<const Sprite>& sprite);
    const Ref<Image>& Screen() const { return _screen; }
    Ref<Node> IconTransform() const;

    /// Shown only when there is something to say.
    void SetRemainingTime(std::string_view text);
    /// Seconds left, in the largest whole unit that fits: minutes, hours or days; hidden outside a year.
    void SetRemainingTime(int64_t seconds);

    virtual void Dispose();

    /// The text for that many seconds left; empty where nothing is shown.
    static std::string RemainingTimeText(int64_t seconds);

protected:
    void WhenDestroyed() override { Dispose(); }

    EEventImageType _type = EEventImageType::bunner;
    Ref<Image> _screen;
    Ref<UITextCtrlObj> _remainingTime;
    AssetBundleResourceCtrl<Sprite> AbRes;
};

/// The picture over a list of an event's stages or quests, with the button to the event's notice and the time at which
/// the event ends.
class EventStageHeaderUI : public EventImage {
    DESCRIBED(EventStageHeaderUI, EventImage);

public:
    void SetMap(Row<WorldMapMaster> map) override;
    /// "until" that date, as the date stands in its own offset.
    void SetTo(const DateTimeOffset& to);

    static std::string UntilText(const DateTimeOffset& to);

private:
    Ref<UIButtonObj> _notice;
};

} // namespace Tamsel::Map::Event
