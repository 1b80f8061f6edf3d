#pragma once

#include "outgame/characters/detail/parts/NeedsItem.h"
#include "outgame/characters/detail/stance/IStanceLimitBreakListener.h"
#include "userdata/models/StanceModel.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Tamsel {
class AnimatorCtrl;
class StanceInfoUI;
class StatusUI;
} // namespace Tamsel

namespace Tamsel::CharacterDetail {
class UnlockedStanceDetailModel;
} // namespace Tamsel::CharacterDetail

namespace Tamsel::CharacterDetail::StanceLimitBreak {

/// What one step of a stance's limit break costs: its own symbols first, and symbols of the character's rarity for the
/// rest, and coins.
class ConfirmModel {
public:
    explicit ConfirmModel(std::shared_ptr<UnlockedStanceDetailModel> stance);

    int CharacterId() const;
    int StanceId() const;
    StatusModel Status() const;
    StatusModel NextStatus() const;
    StatusModel BeforStatus() const;
    const StanceInfoModel& GetCurrentStanceInfo() const;
    StanceInfoModel GetNextStanceInfo() const;
    /// Reads the stance again and works out the next step.
    void Refresh();
    void CheckCanLimitBreak();

    Common::NeedsItemModel DedicatedItem;
    Common::NeedsItemModel GenericItem;
    bool CanLimitBreak = false;
    /// No further step exists.
    bool LimitOver = false;
    int NeedsMoney = 0;
    int HasMoney = 0;

private:
    StatusModel StatusAt(int level) const;

    std::shared_ptr<UnlockedStanceDetailModel> _stance;
    mutable std::optional<StatusModel> _nextStatus;
};

/// One limit break of a stance and whom to tell of it.
class LimitBreakModel : public Trackable {
public:
    LimitBreakModel(std::shared_ptr<UnlockedStanceDetailModel> stance, Ref<Trackable> listenerLife,
                    IStanceLimitBreakListener* listener);

    /// Ends once the server has answered; `onComplete` hears whether the step was taken.
    Routine ExecuteLimitBreak(Action<bool> onComplete);

    std::shared_ptr<ConfirmModel> Confirm;

private:
    void Tell(bool succeeded) const;

    Ref<Trackable> _listenerLife;
    IStanceLimitBreakListener* _listener;
};

/// What a step changed.
struct ResultModel {
    explicit ResultModel(const ConfirmModel& confirm)
        : StanceInfo(confirm.GetCurrentStanceInfo()), BeforeStatus(confirm.BeforStatus()),
          AfterStatus(confirm.Status()) {}

    bool IsChangedHp() const { return BeforeStatus.Hp != AfterStatus.Hp; }
    bool IsChangedAtk() const { return BeforeStatus.Atk != AfterStatus.Atk; }
    bool IsChangedDef() const { return BeforeStatus.Def != AfterStatus.Def; }
    bool IsChangedHeal() const { return BeforeStatus.Heal != AfterStatus.Heal; }
    bool IsChangedCriticalRatio() const { return BeforeStatus.CriticalRatio != AfterStatus.CriticalRatio; }
    bool IsChangedCriticalScale() const { return BeforeStatus.CriticalScale != AfterStatus.CriticalScale; }

    StanceInfoModel StanceInfo;
    StatusModel BeforeStatus;
    StatusModel AfterStatus;
};

/// The step's window: the stance now and after, and the symbols it takes.
class ConfirmUI : public Component {
    DESCRIBED(ConfirmUI, Component);

public:
    void Disepose();

    Ref<Tamsel::StanceInfoUI> CurrentStanceInfo;
    Ref<Tamsel::StanceInfoUI> NextStanceInfo;
    Ref<Tamsel::StatusUI> CurrentStatus;
    Ref<Tamsel::StatusUI> NextStatus;
    Ref<Common::NeedsItemIcon> DedicatedItemIcon;
    Ref<Common::NeedsItemIcon> GenericItemIcon;
    Ref<Button> CancelButton;
    Ref<Button> ExcuteButton;
    Ref<AnimatorCtrl> Animator;
    Ref<AnimatorCtrl> EffectAnimator;
};

/// What a step changed, value by value.
class ResultUI : public Component {
    DESCRIBED(ResultUI, Component);

public:
    Ref<Tamsel::StanceInfoUI> StanceInfoUI;
    Ref<Tamsel::StatusUI> BeforeStatusUI;
    Ref<Tamsel::StatusUI> AfterStatusUI;
    Ref<Button> ScreenButton;
    Ref<Node> HpRoot;
    Ref<Node> AtkRoot;
    Ref<Node> DefRoot;
    Ref<Node> HealRoot;
    Ref<Node> CriticalRatioRoot;
    Ref<Node> CriticalScaleRoot;
};

/// The limit-break window of the home layer.
class LimitBreakUI : public Component {
    DESCRIBED(LimitBreakUI, Component);

public:
    Ref<AnimatorCtrl> BackgroundAnimator;
    Ref<StanceLimitBreak::ConfirmUI> ConfirmUI;
    Ref<StanceLimitBreak::ResultUI> ResultUI;
};

struct ResultStanceInfoUIRefrector {
    static void Refrect(Tamsel::StanceInfoUI& ui, const StanceInfoModel& model);
};

struct ResultStatusUIRefrector {
    static void Refrect(Tamsel::StatusUI& ui, const StatusModel& model, bool isBefore);
    static std::string ToPercentValueString(int value);
};

class ConfirmUIController : public Trackable {
public:
    explicit ConfirmUIController(Ref<ConfirmUI> ui) : _ui(std::move(ui)) {}

    void Init();
    void Open(std::shared_ptr<ConfirmModel> model);
    void RefrectUI();
    bool Close(Action<> onClosed);
    void Dispose();
    Routine PlayEffect();

    Action<> Cancel;
    Action<> Execute;

private:
    std::shared_ptr<ConfirmModel> _model;
    Ref<ConfirmUI> _ui;
};

class ResultUIController : public Trackable {
public:
    explicit ResultUIController(Ref<ResultUI> ui);

    void Init();
    void Dispose();
    void Open(std::shared_ptr<ResultModel> model, Action<> onClosed);
    void RefrectUI();
    void Close();

private:
    Ref<ResultUI> _ui;
    std::shared_ptr<ResultModel> _model;
    Action<> _onClosed;
};

/// Drives the limit-break window for one opening.
class LimitBreakController : public Trackable {
public:
    explicit LimitBreakController(Ref<LimitBreakUI> ui);

    void Init();
    void Open(std::shared_ptr<LimitBreakModel> model, Action<> onClosed);
    /// False while an animation plays or a step is on its way.
    bool Close();
    void Cacnel() { Close(); }
    void Execute();
    void Dispose();
    void Reopen() {}

private:
    Routine ExecuteCoroutine();

    std::shared_ptr<LimitBreakModel> _model;
    Ref<LimitBreakUI> _ui;
    std::shared_ptr<ConfirmUIController> _confirmUIController;
    std::shared_ptr<ResultUIController> _resultUiController;
    Action<> _onClosed;
    /// A step on its way, with its effect: presses wait for it.
    bool _executing = false;
};

} // namespace Tamsel::CharacterDetail::StanceLimitBreak

namespace Tamsel::Stance::LimitBreak {

/// The limit-break window's own reflector, which has nothing to copy: its parts are filled by those above.
struct LimitBreakUIRefrector {
    static void Refrect(const CharacterDetail::StanceLimitBreak::LimitBreakUI&,
                        const CharacterDetail::StanceLimitBreak::LimitBreakModel&) {}
};

} // namespace Tamsel::Stance::LimitBreak
