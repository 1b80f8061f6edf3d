#pragma once

#include "app/process/BasseProcess.h"
#include "masterdata/dto/QuestDtos.h"
#include "outgame/map/model/StageData.h"

namespace Tamsel::Map {

class StageSelectUI;

/// The quests of one stage on the drum. The centred quest, tapped, goes on to team building or its story.
class StageProcess : public BasseProcess, public IProcessInitializer {
    DESCRIBED(StageProcess, Component);

public:
    Routine Ready() override;
    void Begin() override { Begin(TempFocusId); }
    void Begin(int selectedId);
    void End() override;
    void UpdateProcess() override {}
    void Pause() override;
    Routine Resume(ParamArgumentsPtr args) override;
    void Init(ParamArgumentsPtr args) override;
    virtual void DisableUI();

    void OnStageSelect(QuestDto quest);

    /// The shape of a request's failure handler; the map leaves failures to the common handling.
    void OnFailed(int, int, const std::string&, int) {}

    Ref<StageSelectUI> UI;

    /// The drum position that the next Begin shows.
    int TempFocusId = 0;

private:
    std::shared_ptr<StageData> _stage;
    int _focusQuestId = 0;
    std::optional<std::vector<QuestRewardDto>> _rewards;
};

} // namespace Tamsel::Map
