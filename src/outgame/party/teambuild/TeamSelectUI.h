#pragma once

#include "ui/buttons/UIButtonCtrl.h"
#include "ui/paging/UITabsCtrl.h"
#include "util/playback/AutoDisableAnimatorCtrl.h"

namespace Tamsel {
struct QuestDto;
} // namespace Tamsel

namespace Tamsel::Party {
class PartyUICtrl;
} // namespace Tamsel::Party

namespace Tamsel::TeamBuild {

class QuestDetailCtrl;

/// The decision before a battle: the party pages, the quest's details, and the start and party buttons.
class TeamSelectUI final : public AutoDisableAnimatorCtrl {
    DESCRIBED(TeamSelectUI, AutoDisableAnimatorCtrl);

public:
    ENUM(EResult, int32_t, None, Yes, No, Formation);

    void SetUp(const std::shared_ptr<const QuestDto>& quest);
    void Begin();
    void Dispose();
    void ResetUI();

    /// Lets the player decide again.
    void Retry() { Result = EResult::None; }
    bool Decided() const { return Result != EResult::None; }
    bool Lock() const { return Decided(); }

    const Ref<Party::PartyUICtrl>& PartyUI() const { return _partyUI; }

    Action<EResult> OnResultCallBack;
    EResult Result = EResult::None;

protected:
    void WhenCreated() override;

private:
    void Decide(EResult result);

    Ref<Party::PartyUICtrl> _partyUI;
    Ref<QuestDetailCtrl> _questDetail;
    UITabsCtrl _tabs;
    UIButtonCtrl _startBtn;
    UIButtonCtrl _formationBtn;
};

} // namespace Tamsel::TeamBuild
