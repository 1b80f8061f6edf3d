#pragma once

#include "outgame/map/classic/QuestSelectNode.h"
#include "outgame/map/model/StageData.h"
#include "util/playback/AnimatorCtrl.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Tamsel::UI {
class StageNameDescriptor;
} // namespace Tamsel::UI

namespace Tamsel::Map {

/// The quests of a stage on a drum: panels stacked above and below a centre line, smaller as they lie farther from
/// it, dragged and flicked, and snapping to the nearest quest. Positions are counted in panels; panel k shows the
/// quest at count - 1 - k, so the drum lists the quests from the last.
class StageSelectUI : public AnimatorCtrl {
    DESCRIBED(StageSelectUI, AnimatorCtrl);

public:
    /// The panels in use and the idle ones.
    struct PanelsCtrl {
        OrderedMap<int, Ref<QuestSelectNode>> UsePanels;
        std::vector<Ref<QuestSelectNode>> ReadyPanels;
        Function<Ref<QuestSelectNode>()> OnMakeFunction;
        Action<int, Ref<QuestSelectNode>> OnSettingFunction;
        Action<Ref<QuestSelectNode>> OnRemoveFunction;

        /// The panel of that id, or an idle or new one given it.
        Ref<QuestSelectNode> Pop(int id);

        /// Every panel outside [first, first + count) goes idle.
        void Clearing(int first, int count);
    };

    bool IsPlaying() const override;

    void InitStageUI(std::shared_ptr<StageData> stage);
    void InitQuestUI(std::optional<std::vector<QuestDto>> quests);

    /// Lays the panels out about `center`; true when it lay beyond the ends and was held there.
    bool UpdateIcons(float center, bool overRange);

    void FadeIn(int selectedId);
    void FadeOut();

    void BeginAutoMove(float target);
    void EndAutoMove();
    Routine ProcAutoMove(float target, Action<> onEnd, std::optional<float> duration = {});
    void BeginSwipeMove(float speed);
    Routine ProcSwipeMove(float speed);
    void BeginCompensation();

    void OnPointerDown();
    void OnPointerDrag();
    void OnPointerUp(Ref<QuestSelectNode> node);
    void SetPointerCallBack(EventTriggerCtrl& trigger, Ref<QuestSelectNode> node);

    float CalcScale(int k) const;
    float CalcScaleRatio(float d) const;
    void AlignmentPanel(int id, float y, float scale);

    /// The quest of panel `id`, or none outside the list.
    std::optional<QuestDto> GetQuestMaster(int id) const;

    /// The nearest whole position, halves to the even one.
    int Center() const;

    DispQuestDetail _DispQuestDetail() const { return _dispQuestDetail; }

    const std::vector<QuestDto>& Quests() const { return _quests; }
    Vec2 DispLength() const { return _dispLength; }
    const PanelsCtrl& Panels() const { return PanelCtrl; }
    bool Draging() const { return _draging; }
    float DragPosition() const { return _dragPosition; }
    float PanelSize() const { return _panelSize; }
    float DisplayPosition() const { return _displayPosition; }
    const RoutineHandle& AutoMove() const { return _autoMove; }
    bool Lock() const { return _lock; }

    /// Called with the centred quest when it is tapped.
    Action<QuestDto> OnClickCallBack;

protected:
    void WhenCreated() override;

private:
    /// The height of a quest panel with its padding, and how many panels show above and below the drum's centre.
    void MeasureDrum();
    /// How the drum's pool makes a quest panel, gives it a quest and lets it go.
    void ReadyPanelPool();
    /// The pointer in the drum's own space, y up.
    Vec2 PointerPosition() const;
    void Flip();

    Ref<QuestSelectNode> _nodePrefab;
    Ref<Node> _contents;
    Ref<Button> _changeButton;
    std::vector<float> _scaleList{1.0f, 0.7f, 0.5f, 0.4f, 0.3f};
    float _sclollPlay = 0.1f;
    float _autoMoveSec = 0.5f;
    float _padding = 4;
    float _brakeDown = 0.5f;
    float _swipeReactRange = 0.3f;
    float _swipeSpeedRatio = 5;
    Ref<Node> _needle;
    float _selectableRate = 0.1f;
    float _fadeSec = 0.5f;
    Ref<UI::StageNameDescriptor> _stageNameDescriptor;

    std::vector<QuestDto> _quests;
    Vec2 _dispLength{1, 1};
    PanelsCtrl PanelCtrl;
    EventTriggerCtrl TapCtrl;
    Vec2 BeginTap{0};
    Vec2 BeforTap{0};
    float CenterYOffset = 0;
    DispQuestDetail _dispQuestDetail = DispQuestDetail::QuestInfo;
    Event<DispQuestDetail> onChangeQuestInfo;
    OrderedMap<int, Subscription> _detailListeners;
    Subscription _changeClick;
    bool _draging = false;
    float _dragPosition = 0;
    float _panelSize = 0;
    float _displayPosition = 0;
    RoutineHandle _autoMove;
    bool _lock = false;
};

} // namespace Tamsel::Map
