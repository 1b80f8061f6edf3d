#pragma once

#include "Prelude.h"
#include "battle/presentation/windows/BattleUIWndBase.h"
#include "ui/buttons/groups/UIExclusiveButtonsCtrl.h"

#include <vector>

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {
class CmnUseCoineDisp;
class UIButtonObj;
class UIMissionDetail;
} // namespace Tamsel

namespace Tamsel::Battle {
class BattleManager;
} // namespace Tamsel::Battle

namespace Tamsel::Battle::Presentation {

/// What the battle menu shows inside the shared information window: the quest, its wave and missions, the options,
/// the retire question, and after a defeat the price of continuing.
class BattleMenuContents final : public Component {
    DESCRIBED(BattleMenuContents, Component);

public:
    NESTED_ENUM(EMode, int32_t, Idle, Multi, Retire, MultiRetire, Option, Continue);

    /// One page: the nodes it shows and the common text of its title.
    struct DispStep {
        EMode Step = EMode::Idle;
        std::vector<Ref<Node>> gameObjects;
        std::string NameKey;
        void SetDisp(bool on) const;
        RECORD(DispStep, Step, gameObjects, NameKey);
    };

    void StepOn(EMode step);
    static EMode CalcCondition();

    /// The player's decision: true to retire, or to continue on the continue page.
    Action<bool> OnClose;
    Action<const std::string&> OnTitleNameChange;
    bool MissionEnable = false;
    const DispStep* StepNow() const { return _stepNow; }

private:
    void WhenEnabled() override;
    /// What a continue costs, and whether the player has it.
    void ShowContinueCost(const BattleManager& manager);
    void WhenDisabled() override;
    void WhenDestroyed() override;
    void Close(bool decided);
    void OnCloseButton();
    void OnRetireButton();
    void OnYesButton();
    void Refit();

    Ref<Text> QuestName;
    Ref<Text> Wave;
    std::vector<Ref<UIMissionDetail>> Missions;
    Ref<Node> MissionsObj;
    UIExclusiveButtonsCtrl _Tabs;
    Ref<Text> ContinueWarning;
    Ref<CmnUseCoineDisp> _continueUse;
    Ref<UIButtonObj> RetireBtn;
    Ref<UIButtonObj> CloseBtn;
    Ref<UIButtonObj> YesBtn;
    std::vector<DispStep> _dispSets;
    const DispStep* _stepNow = nullptr;
};

/// The battle menu, opened by the menu button and after a defeat that may be continued. It runs while the shared
/// information window shows its contents; `OnDecide` hears a retire, or the choice to continue.
class BattleMenuWindow final : public Component, public IBattleUIWnd {
    DESCRIBED(BattleMenuWindow, Component);

public:
    void PlayIn(bool enableCancelButton) override;
    void PlayOut() override;
    bool Busy() const { return static_cast<bool>(Thread); }

    Action<> OnDecide;
    bool EnableCancelButton = true;
    RoutineHandle Thread;

private:
    void WhenDestroyed() override { OnDecide = {}; }
    Routine ProcMenu();

    Ref<BattleMenuContents> _prefab;
};

} // namespace Tamsel::Battle::Presentation
