#pragma once

#include "Prelude.h"

#include <memory>

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {
class UIGaugeCtrlBase;
class UITextCtrlObj;
} // namespace Tamsel

namespace Tamsel::Battle::Combat {
class PCMainSkillData;
} // namespace Tamsel::Battle::Combat

namespace Tamsel::Battle::UI::Stamp {
class StampUI;
}

namespace Tamsel::Battle::Presentation {

class BattleMenuWindow;
class BattleUIEnemyDetail;
class BattleUIMemberDetailWnd;
class BattleUIFerverButton;
class BattleUIPopSysWnd;
class BattleUIParty;
class BattleUIPopConfirmWnd;
class BattleUITapForecast;
class BattleUITurnNum;
class IBattleUIWnd;
class UIEnemysInfoCtrl;

/// Everything drawn over the battle. The flow and the facade reach each widget through it, call it once a frame, and
/// open windows only through it, so that at most one window lies over the board at a time.
class BattleUI final : public Component {
    DESCRIBED(BattleUI, Component);

public:
    const Ref<BattleUIFerverButton>& FeverButton() const { return _ferverButton; }
    const Ref<BattleUITurnNum>& TurnNum() const { return _turnNum; }
    const Ref<BattleUIParty>& Party() const { return _party; }
    const Ref<UIEnemysInfoCtrl>& EnemyUI() const { return _enemyUI; }
    /// What a held group of panels would do; null when the HUD has none.
    const Ref<BattleUITapForecast>& TapForecast() const { return _panelLongTapWnd; }
    /// The member detail, which becomes the open window; the caller fills and opens it.
    Ref<BattleUIMemberDetailWnd> MemberDetail();
    /// The enemy detail, made anew when the last one has gone; it becomes the open window.
    Ref<BattleUIEnemyDetail> MonsterDetail();
    /// The battle menu, which becomes the open window; the caller opens it.
    Ref<BattleMenuWindow> Menu();
    /// The menu button: the flow decides whether the menu opens.
    void OnMenuButton();

    /// The team skill's detail; null for an id below 1 or without the window.
    Ref<BattleUIPopConfirmWnd> OpenMachinaDetailWindow(int skillId);
    /// Asks whether to fire the skill; null without the window, and then the caller goes on unasked.
    Ref<BattleUIPopConfirmWnd> OpenSkilConfirmWindow(std::shared_ptr<const Combat::PCMainSkillData> skill, int remain,
                                                     bool enableCancel, bool valid, std::string_view whyNot = {});
    /// Asks whether to give up the taps that are left.
    Ref<BattleUIPopConfirmWnd> OpenSkipConfirmWindow(int remainingTaps);

    /// Shows "wave/count" from the battle score; hidden in a battle of several players.
    void UpdateWave();

    /// The system message pop, made under the pop anchor on first use.
    Ref<BattleUIPopSysWnd> UseSystemMsg();

    /// The stamp picker, made under the windows' anchor at the first use; null without its template.
    Ref<UI::Stamp::StampUI> StampUI();
    void UnuseSystemMsg();
    /// The score's wave, counted from 0.
    static int CurrentWave();
    /// The highest wave number among the battle's waves.
    static int WaveCount();

    void Ready() {}
    void Begin();
    /// The last step of the flow's frame.
    void UpdateUI(float delta);

    /// Makes `wnd`, a component that is an IBattleUIWnd, the one open window; another one plays out first.
    void SwitchOverwrapWindow(const Ref<Component>& wnd);
    void CloseOverwrapWindow();
    /// What a new tap, turn or input round clears: the open window, unless it is the battle menu that the player
    /// opened while the last tap was still resolving, which stays until the player closes it or the battle ends.
    void CloseTurnWindows();
    const Ref<Component>& OpenedWindow() const { return _opendWindow; }

private:
    static IBattleUIWnd* AsWindow(const Ref<Component>& wnd);

    Ref<BattleUIFerverButton> _ferverButton;
    Ref<BattleUITurnNum> _turnNum;
    Ref<BattleUIParty> _party;
    Ref<UIEnemysInfoCtrl> _enemyUI;
    Ref<BattleUIMemberDetailWnd> _memberDetails;
    Ref<BattleUIEnemyDetail> _monsterDetails;
    Ref<BattleMenuWindow> _menu;
    Ref<BattleUIPopSysWnd> _sysWnd;
    Ref<BattleUIEnemyDetail> _monsterDetailEntity;
    Ref<BattleUIPopSysWnd> _systemMsgEntity;
    Ref<BattleUITapForecast> _panelLongTapWnd;
    Ref<UI::Stamp::StampUI> _stampUI;
    Ref<UI::Stamp::StampUI> _stampUIEntity;
    Ref<BattleUIPopConfirmWnd> _wndConfirm;
    Ref<Node> _popAnchor;
    Ref<UITextCtrlObj> _wave;
    Ref<Component> _opendWindow;
};

/// The banner of a new wave: its number, the count, and a gauge of how far the battle has come.
class BattleUIWave final : public Component {
    DESCRIBED(BattleUIWave, Component);

public:
    /// Wave counted from 0.
    void Show(int wave, int count);

private:
    void WhenEnabled() override { Show(BattleUI::CurrentWave(), BattleUI::WaveCount()); }

    Ref<Text> _max;
    Ref<Text> _now;
    Ref<UIGaugeCtrlBase> _gauge;
};

} // namespace Tamsel::Battle::Presentation
