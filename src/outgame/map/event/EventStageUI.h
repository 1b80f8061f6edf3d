#pragma once

#include "masterdata/dto/QuestDtos.h"
#include "ui/lists/UISImpleScrollViewCtrl.h"

namespace Tamsel {
class AnimatorCtrl;
} // namespace Tamsel

namespace Tamsel::Map::Event {

using EventBunnerList = UISImpleScrollViewCtrl<StageDto>;

/// The stages of an event map, as banners.
class EventStageUI : public Component {
    DESCRIBED(EventStageUI, Component);

public:
    Action<StageDto> OnSelected;
    Action<bool> OnVisible;

    /// The banner's node; null when none could be made.
    Ref<Node> Add(const StageDto& stage);
    int Length() const { return _iconList.Length(); }
    void Clear();
    void Dispose();
    /// Sends every banner out.
    void Out();

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void OnSelectedHandler(StageDto stage);

    EventBunnerList _iconList;
    std::vector<Ref<AnimatorCtrl>> _buffer;
};

} // namespace Tamsel::Map::Event
