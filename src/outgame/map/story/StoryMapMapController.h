#pragma once

#include "masterdata/enums/QuestEnums.h"
#include "outgame/map/story/StoryMapData.h"
#include "outgame/map/widgets/MapBoxUI.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "ui/icons/Marks.h"
#include "util/arguments/ParamArguments.h"
#include "util/playback/AnimatorCtrl.h"

namespace Engine {
class ScrollView;
class Text;
} // namespace Engine

namespace Tamsel {
class UIItemIcon;
} // namespace Tamsel

namespace Tamsel::Map {

/// One side goal's line in a quest box.
struct QuestMissionInfo {
    Ref<Node> _clearIcon;
    Ref<Text> _missionText;

    const Ref<Node>& ClearIcon() const { return _clearIcon; }
    const Ref<Text>& MissionText() const { return _missionText; }

    RECORD(QuestMissionInfo, _clearIcon);
    template <class Description> static void Refine(Description& type) { OPTIONAL_FIELDS(_missionText); }
};

/// A quest of the focused stage: a story's name and reward, or a battle's name, elements, reward and side goals.
class StoryMapQuestBoxUI : public Component {
    DESCRIBED(StoryMapQuestBoxUI, Component);

public:
    void Init(std::shared_ptr<QuestData> quest);
    void ChangeDispQuestDetail(DispQuestDetail mode);
    int StageId() const { return _stageId; }

    Event<>& OnSelectQuest() { return _selectQuestSubject; }

private:
    void ShowReward(const Ref<UIItemIcon>& icon, const QuestData& quest);

    Ref<Node> _storyUI;
    Ref<Node> _questUI;
    Ref<Node> _questMainUI;
    Ref<Node> _questSubUI;
    ProgressInfo _progressInfo;
    UIButtonCtrl _questButton;
    Ref<Text> _storyName;
    Ref<UIItemIcon> _storyFirstClearItem;
    Ref<Text> _questName;
    UIAttributeCtrl _attributeCtrl;
    std::vector<QuestMissionInfo> _missionInfo;
    Ref<UIItemIcon> _questMissionCompleteItem;
    std::vector<QuestMissionInfo> _subMissionInfo;

    Color _achievedColor{1, 1, 1, 1};
    Color _notAchievedColor{0.827451f, 0.8313726f, 0.8901961f, 1};
    int _stageId = -1;
    Event<> _selectQuestSubject;
};

/// One reached stage, with its quests beneath it.
class StoryMapStageBoxUI : public Component {
    DESCRIBED(StoryMapStageBoxUI, Component);

public:
    void Init(const StageData& stage);
    Ref<StoryMapQuestBoxUI> CreateQuestBoxUI() const;

    Event<>& OnSelectStage() { return _selectStageSubject; }

private:
    Ref<StoryMapQuestBoxUI> _questPrefab;
    Ref<Node> _questAnchor;
    Ref<Text> _stageName;
    ProgressInfo _progressInfo;
    UIButtonCtrl _stageButton;
    Event<> _selectStageSubject;
};

/// The map's titles, its difficulty, world and latest-stage buttons, and the list of stage boxes.
class StoryMapMapUI : public AnimatorCtrl {
    DESCRIBED(StoryMapMapUI, AnimatorCtrl);

public:
    void Init(const MapData& data);
    Ref<StoryMapStageBoxUI> CreateStageBoxUI() const;
    void SetContentPos(float x, float y);
    void SetScrollRectVelocity(float x, float y);

    /// Another map: the other difficulty of this island.
    Event<int>& OnMoveMap() { return _moveMapSubject; }
    /// The world view.
    Event<>& OnMoveSelectMap() { return _moveSelectMapSubject; }
    /// The map of the player's current quest.
    Event<>& OnMoveLatestMap() { return _moveLatestMapSubject; }
    Event<>& OnChangeDisp() { return _changeDispSubject; }

private:
    void WhenDisabled() override;
    void RemoveDifficultyActions();

    Ref<StoryMapStageBoxUI> _stagePrefab;
    Ref<Node> _stageAnchor;
    Ref<ScrollView> _scrollRect;
    Ref<Node> _content;
    Ref<Text> _mapTitleText;
    Ref<Text> _mapNameText;
    Ref<Text> _mapSubNameText;
    Ref<Node> _hardParent;
    DifficultyButtonUI _normalButton;
    DifficultyButtonUI _hardButton;
    UIButtonCtrl _selectMapButton;
    UIButtonCtrl _latestMapButton;
    UIButtonCtrl _changeDispButton;
    Event<int> _moveMapSubject;
    Event<> _moveSelectMapSubject;
    Event<> _moveLatestMapSubject;
    Event<> _changeDispSubject;
};

/// The stage and quest boxes of one map. Only the focused stage's quests show.
class StoryMapMapController : public AnimatorCtrl {
    DESCRIBED(StoryMapMapController, AnimatorCtrl);

public:
    /// Stage and quest box height and the gap between two stage boxes, by which the list is placed.
    static constexpr float StageBoxHeight = 120;
    static constexpr float StageBoxSpacing = 10;

    Routine Init(ParamArgumentsPtr args);
    Routine Perform();
    Routine WaitRewardWindow();
    void Enable();
    void Disable(Action<> onComplete = {});
    void ClearStageBox();
    void ClearQuestBox();
    void SetStagePos(int index);
    void OnSelectMap(int mapId);
    void OnSelectWorld();
    void OnLatestStage();
    void OnChangeDisp();

    int CurrentMapId() const { return _mapId; }
    int FocusStageId() const { return _focusStageId; }
    DispQuestDetail DispMode() const { return _dispQuestDetail; }
    void SetIsLock(bool lock) { _isLock = lock; }
    const std::vector<Ref<StoryMapStageBoxUI>>& StageBoxes() const { return _stageBoxList; }
    const std::vector<Ref<StoryMapQuestBoxUI>>& QuestBoxes() const { return _questBoxList; }

    /// A map to switch to; -1 for the world view.
    Event<int>& OnMoveMap() { return _moveMapSubject; }
    /// The index of a stage to focus, in the map's stage order.
    Event<int>& OnTapStage() { return _tapStageSubject; }
    /// A story quest to play.
    Event<Row<RefQuestMaster>>& OnScenario() { return _scenarioSubject; }
    Event<QuestDto>& OnQuest() { return _questSubject; }

private:
    /// Asks for the story of the map's first quest when it is the player's current quest and an unplayed story.
    bool PlayStoryAtOnce(const StageDatas& stages);
    /// A box for each open stage, with the boxes of its quests; only the focused stage's quests show.
    void CreateStageBoxes(const StoryMapData& data, const StageDatas& stages, const MapData& map);
    void OnQuestTap(const std::shared_ptr<QuestData>& quest);
    static Row<RefQuestMaster> StoryOf(const QuestData& quest);

    Ref<StoryMapMapUI> _mapUI;
    std::shared_ptr<StoryMapData> _mapData;
    DispQuestDetail _dispQuestDetail = DispQuestDetail::QuestInfo;
    int _mapId = -1;
    int _focusStageId = -1;
    std::optional<std::vector<QuestRewardDto>> _rewards;
    std::vector<Ref<StoryMapStageBoxUI>> _stageBoxList;
    std::vector<Ref<StoryMapQuestBoxUI>> _questBoxList;
    bool _isLock = false;
    Event<int> _moveMapSubject;
    Event<int> _tapStageSubject;
    Event<Row<RefQuestMaster>> _scenarioSubject;
    Event<QuestDto> _questSubject;
};

} // namespace Tamsel::Map
