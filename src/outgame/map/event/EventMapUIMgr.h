#pragma once

#include "outgame/map/event/EventMapMode.h"

namespace Engine {
class Canvas;
} // namespace Engine

namespace Tamsel {
class AnimatorCtrl;
} // namespace Tamsel

namespace Tamsel::Map::Event {

class EventQuestUI;
class EventStageHeaderUI;
class EventStageUI;

/// A part of the event map that moves with the kind of map shown, through its animator's "Mode".
class EventMapModeFitter : public Component {
    DESCRIBED(EventMapModeFitter, Component);

public:
    void Fit();

private:
    Ref<AnimatorCtrl> _anime;
};

/// Switches the event map between its sets of lists: one for events, one for raids and one for maps of several players.
class EventMapUIMgr : public Component {
    DESCRIBED(EventMapUIMgr, Component);

public:
    /// The widgets of one kind of map.
    struct UIMode {
        EventMapMode Mode = EventMapMode::Normal;
        Ref<AnimatorCtrl> Animator;
        Ref<EventStageHeaderUI> StageHeader;
        Ref<EventStageUI> StageUI;
        Ref<EventStageHeaderUI> QuestHeader;
        Ref<EventQuestUI> QuestUI;

        void Dipose() const;

        RECORD(UIMode, Mode, Animator, StageHeader, StageUI, QuestHeader, QuestUI);
    };

    /// Null until a mode is first set, and while the mode set has no widgets.
    const UIMode* ModeUI() const { return _modeIndex < 0 ? nullptr : &Modes[_modeIndex]; }
    EventMapMode Mode() const { return ModeUI() ? ModeUI()->Mode : EventMapMode::Normal; }
    void SetMode(EventMapMode mode);

    /// Hides every set and leaves none current.
    void Reset();

    /// Lifts the lists over the common header and footer, or puts them back among them.
    void SetCanvasLayer(bool upper);

private:
    void WhenCreated() override;

    std::vector<UIMode> Modes;
    std::vector<Ref<EventMapModeFitter>> Fitters;
    std::string _NormalLayer;
    std::string _UpperLayer;
    Ref<Canvas> _UICanvas;
    int _modeIndex = -1;
};

} // namespace Tamsel::Map::Event
