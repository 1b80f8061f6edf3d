#pragma once

#include "app/process/BasseProcess.h"
#include "masterdata/dto/QuestDtos.h"

namespace Tamsel::Map {

/// Shows the rewards of a quest's first clear in the large reward window, and goes back to the quests once it closes.
class FirstClearRewardProcess final : public BasseProcess, public IProcessInitializer {
    DESCRIBED(FirstClearRewardProcess, Component);

public:
    Routine Ready() override;
    void Begin() override {}
    void UpdateProcess() override {}
    void Init(ParamArgumentsPtr args) override;

    static constexpr char Title[] = "初回クリア報酬";

private:
    std::optional<std::vector<QuestRewardDto>> _rewards;
};

} // namespace Tamsel::Map
