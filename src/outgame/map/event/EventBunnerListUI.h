/*
 * Declares a banner list that owns its recycled banners and one routine for its fades, released
 * together on destruction.
 */
#pragma once

#include "masterdata/quest/QuestRows.h"
#include "masterdata/table/Rows.h"
#include "util/containers/ObjecRecycletBuffer.h"

#include <optional>

namespace Tamsel::Map::Event {

class EventImage;

/// A list of event banners of its own, which come in one after another and go out together.
class EventBunnerListUI : public Component {
    DESCRIBED(EventBunnerListUI, Component);

public:
    // Receives the tapped banner's map; while unset, taps do nothing.
    Action<Row<WorldMapMaster>> OnSelectCallBack;

    ObjecRecycletBuffer<EventImage>& Bunners();
    bool IsPlaying() const { return static_cast<bool>(FadeThread) && FadeThread.IsRunning(); }
    void PlayIn();
    void PlayOut(Action<> func);
    // Replaces any running fade, so two never overlap; ignored while the list is inactive.
    void Begin(Routine routine);
    void AddBunner(const Row<WorldMapMaster>& map);
    void OnBunnerCallBack(const Row<WorldMapMaster>& map);
    void Clear();
    void Dispose();

private:
    void WhenDestroyed() override { Dispose(); }
    Routine InRoutine();
    Routine OutRoutine(Action<> func);
    Routine PlayAll(std::string state, float span);

    Ref<Node> _bunnerAnchor;
    Ref<EventImage> _prefabBunner;
    float _inSpan = 0.1f;
    // Empty until Bunners is first called, so Dispose has nothing to release before that.
    std::optional<ObjecRecycletBuffer<EventImage>> _bunners;
    RoutineHandle FadeThread;
};

} // namespace Tamsel::Map::Event
