#pragma once

#include "battle/presentation/result/ResultController.h"
#include "masterdata/item/ItemID.h"
#include "ui/icons/items/UIItemIconCommonCtrl.h"

#include <optional>

namespace Tamsel {
class AnimatorCtrl;
class UIMissionDetail;
} // namespace Tamsel

namespace Tamsel::Battle::Presentation {

/// The quest's missions with their marks, then the items of the missions cleared now, then the reward for them all.
/// A tap jumps the running step to its end. On a quest with a fixed party it ends the result.
class ResultMissionModule final : public ResultModule {
    DESCRIBED(ResultMissionModule, ResultModule);

public:
    struct RewordItem {
        ItemID Id;
        int Num = 0;
    };

    bool Valid() const override { return _missionEnable; }
    bool KillAll() const override { return _fixParty; }
    void Ready(const std::shared_ptr<const IResultDto>& data) override;
    void Skip() override { skiped = true; }
    void Dispose() override;
    Routine Open() override;
    void Close() override;

    const std::vector<RewordItem>& Rewords() const { return _rewords; }
    const std::optional<RewordItem>& Complete() const { return _complete; }

    std::vector<Ref<UIMissionDetail>> MissionPanel;

private:
    void WhenDestroyed() override;
    Routine Step(std::string state);

    std::vector<UIItemIconCommonCtrl> _rewordItems;
    UIItemIconCommonCtrl _completeItem;
    Ref<AnimatorCtrl> _animator;
    std::vector<RewordItem> _rewords;
    std::optional<RewordItem> _complete;
    bool _missionEnable = false;
    bool _fixParty = false;
    bool skiped = false;
};

} // namespace Tamsel::Battle::Presentation
