#pragma once

#include "app/scene/GameSceneBase.h"
#include "masterdata/quest/LineScenarioParamArguments.h"
#include "util/arguments/ParamArguments.h"

namespace Tamsel {

class LineScenarioManager;
struct OpenQuestDto;
struct QuestRewardDto;
struct UserQuestEndResponse;

/// The screen of a story quest: it tells the server that the story starts, lets the story player play it, reports
/// the quest as cleared and hands over to the junction, which decides where the player goes next.
class LineScenarioScene final : public GameSceneBase<LineScenarioScene> {
    DESCRIBED(LineScenarioScene, Component);

public:
    Routine ReadyScene(ParamArgumentsPtr args) override;
    void StartScene() override { _procID = 0; }
    /// The screen has started, and with it the story.
    bool HasStarted() const { return _procID >= 0; }
    void DisposeScene() override;

    void OnSkipButton();
    void OnSkipYesNo(bool isSkip);
    void OnLogButton(bool isDisp);
    void OnLogOpen() { OnLogButton(true); }
    void OnLogClose() { OnLogButton(false); }
    void OnAutoButton();

    /// The story was the player's newest quest.
    bool First = false;

private:
    void AwakeScene() override;
    void EachFrame() override;
    bool StepPlay();
    bool StepReport();
    bool StepAwaitReport();
    bool StepHandOver();
    Routine SendQuestEnd(LineScenarioParamArguments arguments);
    void OnQuestEnd(const std::shared_ptr<UserQuestEndResponse>& response, int groupId);
    void MoveJunction();
    void ShowAutoState() const;

    Ref<LineScenarioManager> _scenarioManager;
    // The auto button's three looks, one for each mode.
    Ref<Node> _autoOff;
    Ref<Node> _autoOn;
    Ref<Node> _autoFast;

    LineScenarioParamArguments _scenarioParamArguments;
    /// The character whose story this is, when it was opened from one.
    UIParamArgument _characterParamArguments;
    std::vector<bool (LineScenarioScene::*)()> _proc;
    int _procID = -1;
    std::optional<std::vector<QuestRewardDto>> _rewards;
    std::optional<std::vector<OpenQuestDto>> _openQuests;
    bool _tutorialClear = false;
    bool _isRequesting = false;
    /// The quest end came back empty and the player has gone home.
    bool _leftHome = false;
};

} // namespace Tamsel
