#pragma once

#include "Prelude.h"
#include "engine/animation/Curve.h"

#include <deque>

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {

class PlayModuleCtrlObjectBase;
class UIGaugeCtrlBase;
struct MissionResponse;

/// Shows mission progress as the server reports it, one notice after another, over any screen.
class MissionInfoDisp : public Component {
    DESCRIBED(MissionInfoDisp, Component);

public:
    using Mission = std::shared_ptr<const MissionResponse>;

    /// Queues a notice. Of two about one mission the further one stays; a full queue drops an unfinished one first.
    void Add(Mission info);

    /// Fills the notice. False when there is nothing to show.
    bool SetMission(const Mission& mission);

private:
    static constexpr size_t MissionDispBufferSize = 5;

    void WhenCreated() override;
    void EachFrame() override;
    void WhenDisabled() override;

    void HideNotice();

    Ref<Text> _text;
    Ref<UIGaugeCtrlBase> _gauge;
    Ref<Node> _clearDisp;

    /// The notice's speed, by the share of the queue that is free.
    Curve _stackAccel;
    Ref<PlayModuleCtrlObjectBase> _animator;
    float _firstDelay = 1;

    std::deque<Mission> _buffer;
    float _delay = 0;
};

} // namespace Tamsel
