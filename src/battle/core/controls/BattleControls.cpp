// The player's controls of the battle screen: the HUD buttons, the members' skill buttons, taps on enemies, the board's
// focus forecast and auto play. Each either asks the flow for an input event or acts on the HUD at once.

#include "api/realtime/Entities.h"
#include "app/main/GameMainManager.h"
#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/core/controls/MapperEx.h"
#include "battle/core/events/BattleEventer.h"
#include "battle/core/flow/BattleSceneFlow.h"
#include "battle/core/flow/IMultiBattleEvents.h"
#include "battle/core/manabonus/ManaBonusManager.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/resources/BattleMessages.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/UnitScore.h"
#include "battle/core/settings/BattleSetting.h"
#include "battle/presentation/hud/BattleUI.h"
#include "battle/presentation/labels/AbilityLabelList.h"
#include "battle/presentation/stamp/StampUI.h"
#include "battle/presentation/windows/BattleMenuWindow.h"
#include "battle/presentation/windows/BattleUIDetailWnd.h"
#include "battle/presentation/windows/BattleUIPopConfirmWnd.h"
#include "battle/puzzle/board/PuzzleBoard.h"
#include "battle/puzzle/board/PuzzlePanelPicker.h"
#include "battle/puzzle/panel/PanelBase.h"
#include "engine/core/Time.h"
#include "ui/buttons/Refusal.h"
#include "userdata/UserKeptChoices.h"

namespace Tamsel::Battle {

using Presentation::BattleUIPopConfirmWnd;
using Presentation::ConfirmResult;
using TapKind = UITappableObject::TapEvent;

namespace {

// Seconds that the message stays up when auto play finds no panel and switches itself off.
constexpr float AutoPlayErrorSeconds = 2;

// Null when there are no kept choices, so callers test it and fall back to the unset choice. The
// pointer owns nothing: read it at once and fetch it again after a co_await.
UserKeptChoices* Player() {
    return UserKeptChoices::Current().get();
}

/// Waits while a question window is open; without one the question counts as answered Yes.
Routine WaitAnswer(Ref<BattleUIPopConfirmWnd> window, std::shared_ptr<bool> yes) {
    if (!window) {
        *yes = true;
        co_return;
    }
    // The window is tested on each pass because it can go away while the routine waits. One that
    // is gone afterwards leaves the answer at No, unlike one that was missing from the start.
    co_await While([window] { return window && window->WindowActive(); });
    *yes = window && window->Result == ConfirmResult::Yes;
}

/// Why a charged skill cannot be fired now, for its question to say so; empty while it still charges.
std::string WhySkillWaits(const MemberScore& score, const ScoreIntRange& coolDown) {
    // The charge comes first, so a sealed skill that is still charging gives no reason here. The
    // question shows the remaining charge from its own argument.
    if (coolDown.Ratio() < 1) {
        return {};
    }
    // A seal outranks the link: with both in force, the text names the seal.
    if (score.SkillLocked()) {
        return GameMainManager::GetCommonTxt("SkillSealed");
    }
    // A member's skill goes first in its turn, or waits for the member's next turn.
    return score.Round.TapCounter != 0 ? GameMainManager::GetCommonTxt("SkillAfterLink") : std::string();
}

} // namespace

// Sets each button's visibility, enabling and listener from the kind of battle, then restores the
// kept speed and auto choices. A button without a transform is passed over, so a HUD that lacks
// one still works.
void BattleSceneFlow::InitButtons() {
    const Ref<BattleManager> manager = BattleManager::Instance();
    const bool intro = manager->IsIntroductionButtle;
    // An enabled event script locks auto play and skip just as the introduction does, but leaves
    // the menu and machina buttons usable.
    const bool scripted = intro || (_eventCtrl && _eventCtrl->Enable());
    const bool solo = !manager->IsMultiBattle && !intro;
    UserKeptChoices* player = Player();

    if (_stampButton.Transform()) {
        _stampButton.SetActive(manager->IsMultiBattle && !intro);
        _stampButton.SetListener(Bind(this, [this] {
            const Ref<UI::Stamp::StampUI> picker = _battleUI ? _battleUI->StampUI() : nullptr;
            if (!picker) {
                return;
            }
            // The callback is set on every press, before the picker opens. It looks up
            // _multiEventCtrl only when a stamp is chosen, so a stamp chosen without a controller
            // is dropped.
            picker->OnStampSelectCallBack = Bind(this, [this](const Entities::Stamp& stamp) {
                if (_multiEventCtrl) {
                    _multiEventCtrl->SendStamp(stamp);
                }
            });
            picker->Open();
        }));
    }
    const Ref<BattleSetting> setting = BattleSetting::Instance();
    const float accelSpeed = setting ? setting->AccelBattleSpeed() : 2;
    const bool accel = !intro && solo && player && player->NormalBattleAccel();
    // The scale is written in both cases: a battle that does not start accelerated is put at 1
    // whatever the scale was before.
    manager->GameSpeed().SetScale(accel ? accelSpeed : 1);
    if (_accelButton.Transform()) {
        _accelButton.SetActive(solo);
        _accelButton.SetEnable(!intro);
        _accelButton.SetListener(Bind(this, &BattleSceneFlow::OnAccelBtnClick));
        _accelButton.SetSwitch(accel);
    }
    const bool autoPlay = solo && !scripted && player && player->NormalBattleAuto();
    if (_autoButton.Transform()) {
        _autoButton.SetActive(solo);
        _autoButton.SetEnable(!scripted);
        _autoButton.SetListener(Bind(this, &BattleSceneFlow::OnAutoPlayBtnClick));
    }
    // Called outside the button's test because it also sets the score's flag and the tap
    // countdown, which matter without a button.
    AutoPlay(autoPlay);
    if (_skipButton.Transform()) {
        _skipButton.SetEnable(!scripted);
        _skipButton.SetListener(Bind(this, &BattleSceneFlow::OnSkipBtnEvent));
    }
    if (_menuBtn.Transform()) {
        _menuBtn.SetEnable(!intro);
        _menuBtn.SetListener(Bind(this, &BattleSceneFlow::OnMenuBtnEvent));
    }
    if (_machinaBtn.Transform()) {
        _machinaBtn.SetEnable(!intro);
        _machinaBtn.SetListener(Bind(this, &BattleSceneFlow::OnMachinaBtnEvent));
    }
    // The results of SoundWhenLocked are kept as long as the flow needs them. Clearing first makes
    // a repeated InitButtons replace them instead of piling them up.
    _lockedTaps.clear();
    for (const UIButtonCtrl* button : {&_accelButton, &_autoButton, &_skipButton, &_menuBtn, &_machinaBtn}) {
        _lockedTaps.push_back(Refusal::SoundWhenLocked(*button));
    }
}

// Toggles by the scale in force, not by the kept choice: from 1 it goes to the setting's speed, or
// to 2 without a setting, and from anything else back to 1.
void BattleSceneFlow::OnAccelBtnClick() {
    const Ref<BattleManager> manager = BattleManager::Instance();
    if (UILock == EUILock::Hard || manager->IsMultiBattle) {
        return;
    }
    const Ref<BattleSetting> setting = BattleSetting::Instance();
    const float speed = Time::Scale() == 1 ? (setting ? setting->AccelBattleSpeed() : 2) : 1;
    manager->GameSpeed().SetScale(speed);
    // Read back after SetScale, so the switch and the kept choice follow the scale that really
    // applies. A setting whose speed is 1 would leave both off.
    const bool on = Time::Scale() != 1;
    _accelButton.SetSwitch(on);
    if (UserKeptChoices* player = Player()) {
        player->SetNormalBattleAccel(on);
    }
}

// The one place that changes auto play: it keeps the score's flag, the button, the countdown and
// the kept choice in step. Setting the flag alone would leave the others behind.
void BattleSceneFlow::AutoPlay(bool on) {
    BattleManager::Instance()->Score()->AutoPlay = on;
    _autoButton.SetSwitch(on);
    // Must follow the change of the score's flag, which ReadyAutoPlay reads to choose between the
    // delay and 0.
    ReadyAutoPlay();
    if (UserKeptChoices* player = Player()) {
        player->SetNormalBattleAuto(on);
    }
}

void BattleSceneFlow::OnAutoPlayBtnClick() {
    const Ref<BattleManager> manager = BattleManager::Instance();
    if (UILock == EUILock::Hard || manager->IsMultiBattle || manager->IsIntroductionButtle) {
        return;
    }
    AutoPlay(!manager->Score()->AutoPlay);
}

// Drops a tap not yet taken and starts the countdown anew, at the setting's delay, or 2 without a
// setting. With auto play off the countdown is 0.
void BattleSceneFlow::ReadyAutoPlay() {
    _autoTapLocation.reset();
    const Ref<BattleSetting> setting = BattleSetting::Instance();
    _autoTapCounter = BattleManager::Instance()->Score()->AutoPlay ? (setting ? setting->AutoPlayDelay() : 2) : 0;
}

// Counts down, then offers one random panel's location as the tap. With a delay of 2 and a delta
// of 0.5, four calls bring the counter to 0 and the fifth picks. The location lasts until the next
// call, and until ReadyAutoPlay restarts the countdown each further call picks afresh.
void BattleSceneFlow::UpdateAutoPlay(float delta) {
    if (!BattleManager::Instance()->Score()->AutoPlay) {
        return;
    }
    _autoTapLocation.reset();
    if (_autoTapCounter > 0) {
        _autoTapCounter -= delta;
        return;
    }
    if (!_puzzle) {
        return;
    }
    Puzzle::PuzzlePanelPicker& picker = _puzzle->Picker();
    // The picker belongs to the board, so it is emptied before the pick, to keep earlier picks
    // out, and again after it, to leave none behind. The panel is held in its own Ref by then.
    picker.Clear();
    picker.MakePickUpRandom([](const Puzzle::PanelBase& panel) { return panel.Chainable() && panel.Tappable(); }, 1);
    const Ref<Puzzle::PanelBase> panel = picker.GetCount() > 0 ? picker.PickPanels().front() : nullptr;
    picker.Clear();
    if (!panel) {
        // With no panel both chainable and tappable, auto play goes off through AutoPlay, so the
        // button and the kept choice change too. The message then tells the player why.
        AutoPlay(false);
        if (const Ref<GameMainManager> main = GameMainManager::Instance()) {
            main->ShowMessage(GameMainManager::GetCommonTxt("AutoPlayError"), AutoPlayErrorSeconds);
        }
        return;
    }
    _autoTapLocation = panel->Location();
}

// A long tap opens the member's details unless the lock is Hard; a tap needs no lock at all.
// During fever or the introduction, or for an empty slot, both do nothing.
void BattleSceneFlow::OnSkillBtnEvent(int index, TapKind tap) {
    const Ref<BattleManager> manager = BattleManager::Instance();
    if (manager->Mode().IsFever() || manager->IsIntroductionButtle || !manager->Party()) {
        return;
    }
    const std::shared_ptr<Party::PartyMember> member = (*manager->Party())[index];
    if (!member) {
        return;
    }
    if (tap == TapKind::LongTap) {
        if (UILock == EUILock::Hard || !_battleUI) {
            return;
        }
        if (const auto detail = _battleUI->MemberDetail()) {
            detail->PlayIn(true);
            detail->Standby(member);
        }
    } else if (tap == TapKind::Tap) {
        // The skill question needs a living member who is also the rotation's current one. Under a
        // lock a tap stays silent, without even the refusal sound.
        const std::shared_ptr<UnitScore> score = member->Score();
        if (score && !score->IsDeath() && UILock == EUILock::None && member == manager->RotationMember()) {
            OpenSkillConfirmWindow(member, true);
        } else if (UILock == EUILock::None) {
            // Only the lit member's skill can be asked for: another card's turns a tap away, and says so.
            Refusal::Sound();
        }
    }
}

void BattleSceneFlow::OpenSkillConfirmWindow(const std::shared_ptr<Party::PartyMember>& member, bool enableCancel) {
    if (!member || !member->MemberScoreOf() || !member->HasSkill()) {
        return;
    }
    // The skill, skip and machina windows all run in the Confirm slot.
    _threads[BattleSceneThread::Confirm].StartProc(ProcessWindowSkill(member->InPartyIndex(), member, enableCancel));
}

// The scripted way in: the question cannot be cancelled, and the fever, lock and rotation checks
// of OnSkillBtnEvent are not made. A member without a skill still opens nothing.
void BattleSceneFlow::EventOpenSkillConfirm(const std::shared_ptr<Party::PartyMember>& member) {
    OpenSkillConfirmWindow(member, false);
}

// The member is taken by value so that the routine's frame keeps it alive while the window is
// open.
Routine BattleSceneFlow::ProcessWindowSkill(int index, std::shared_ptr<Party::PartyMember> member, bool enableCancel) {
    const std::shared_ptr<MemberScore> score = member->MemberScoreOf();
    if (!score) {
        co_return;
    }
    const ScoreIntRange& coolDown = *score->SkillCoolDown;
    const bool valid = Party::PartyMemberEx::TryActivateSkill(member, coolDown) != nullptr;
    const UserKeptChoices* player = Player();
    // With BtlConfigSkill set the question is left out and the event is requested straight away.
    if (!(player && player->BtlConfigSkill())) {
        // The window gets what is left of the charge: a gauge at 3 of 5 passes 2. If it cannot be
        // opened, WaitAnswer reports Yes and the skill goes on.
        const Ref<BattleUIPopConfirmWnd> window =
            _battleUI ? _battleUI->OpenSkilConfirmWindow(member->SkillData, coolDown.Max() - coolDown.Value(),
                                                         enableCancel, valid, WhySkillWaits(*score, coolDown))
                      : nullptr;
        // Shared, because WaitAnswer writes the answer from its own frame and this routine reads
        // it after the wait.
        const auto yes = std::make_shared<bool>(false);
        co_await WaitAnswer(window, yes);
        if (!*yes) {
            co_return;
        }
    }
    auto event = std::make_shared<Events::SkillEvent>();
    event->Index = index;
    event->MemberBase = MapperEx::ToMemberBase(*member);
    RequestEvent(event, false);
}

void BattleSceneFlow::OnSkipBtnEvent() {
    if (UILock != EUILock::None || BattleManager::Instance()->Mode().IsFever()) {
        return;
    }
    _threads[BattleSceneThread::Confirm].StartProc(ProcessWindowSkip());
}

Routine BattleSceneFlow::ProcessWindowSkip() {
    const Ref<BattleManager> manager = BattleManager::Instance();
    // Written as a lambda since it is asked twice, before the question and after the answer.
    const auto canSkip = [manager] { return manager->IsMyTurn() && manager->Score()->TurnNum.Value() > 0; };
    if (!canSkip()) {
        co_return;
    }
    const UserKeptChoices* player = Player();
    if (!(player && player->BtlConfigSkip())) {
        const Ref<BattleUIPopConfirmWnd> window =
            _battleUI ? _battleUI->OpenSkipConfirmWindow(manager->Score()->TurnNum.Value()) : nullptr;
        const auto yes = std::make_shared<bool>(false);
        co_await WaitAnswer(window, yes);
        if (!*yes) {
            co_return;
        }
    }
    // The turn can end, or its count run out, while the window is open, so a Yes is honoured only
    // if a skip is still possible.
    if (canSkip()) {
        RequestEvent(std::make_shared<Events::TurnSkipEvent>(), false);
    }
}

// Carries out a requested skip: records the event, tells the room in a multi battle, then uses up
// the turns and moves the main flow to rotation.
void BattleSceneFlow::OnSkipEventReceiver(std::shared_ptr<Events::TurnSkipEvent> event) {
    SerialEvent(event, true);
    // Both the holder and the actor inside it can be empty, so each is tested before sending.
    if (BattleManager::Instance()->IsMultiBattle && _battleMessageActor && *_battleMessageActor) {
        (*_battleMessageActor)->TurnSkipCommandSend(BattleManager::Instance()->MyUserID(), event, false);
    }
    // Set before the flow changes, so that the rotation begins with no turns left.
    BattleManager::Instance()->Score()->TurnNum.set(0);
    NextMainFlow(FlowRotation());
}

void BattleSceneFlow::OnMenuBtnEvent() {
    if (UILock == EUILock::Hard || !_battleUI) {
        return;
    }
    const Ref<Presentation::BattleMenuWindow> menu = _battleUI->Menu();
    if (!menu) {
        return;
    }
    menu->Owner().SetActive(true);
    menu->PlayIn(true);
    // Set on each opening. Deciding in the menu switches the main flow to retire first and ends
    // the sub flow after it.
    menu->OnDecide = Bind(this, [this] {
        NextMainFlow(FlowRetire());
        EndSubFlow();
    });
}

void BattleSceneFlow::OnMachinaBtnEvent() {
    _threads[BattleSceneThread::Confirm].StartProc(ProcessWindowMachina());
}

// Only shows the mana bonus skill and waits for the window to close: no answer is read and no
// event requested. A skill id below 1, or no mana bonus, opens nothing.
Routine BattleSceneFlow::ProcessWindowMachina() {
    const int skillId = _manaBonus ? _manaBonus->SkillId() : 0;
    if (skillId < 1 || !_battleUI) {
        co_return;
    }
    const Ref<BattleUIPopConfirmWnd> window = _battleUI->OpenMachinaDetailWindow(skillId);
    co_await While([window] { return window && window->WindowActive(); });
}

// A tap asks for a change of focus and a long tap opens the enemy's details, with both ignored
// during fever.
void BattleSceneFlow::CreateChangeTargetEvent(const std::shared_ptr<Combat::EnemyMonster>& enemy, TapKind tap) {
    const Ref<BattleManager> manager = BattleManager::Instance();
    if (!enemy || manager->Mode().IsFever()) {
        return;
    }
    if (tap == TapKind::Tap) {
        const std::shared_ptr<BattleScore> score = manager->Score();
        const std::shared_ptr<Combat::EnemyMonster> target = manager->GetTargetEnemy(enemy, false);
        // When the manager resolves the tapped enemy to a different target, the score is only
        // notified and no event is requested, so the focus is not switched from here.
        if (target && target != enemy) {
            score->OnFocusEnemyChange(enemy);
            return;
        }
        auto event = std::make_shared<Events::ChangeTargetEvent>();
        // Id 0 stands for no focus, which makes a second tap a release: with enemy 7 focused,
        // tapping 7 sends 0 and tapping 9 sends 9.
        event->EnemyMonsterBase = std::make_shared<Entities::EnemyMonsterBase>(
            Entities::EnemyMonsterBase{enemy == score->FocusEnemy() ? 0 : enemy->UniqueID});
        RequestEvent(event, false);
    } else if (tap == TapKind::LongTap && _battleUI) {
        if (const auto detail = _battleUI->MonsterDetail()) {
            detail->Standby(enemy);
            detail->PlayIn(true);
        }
    }
}

// Turns the id back into an enemy and switches the focus. Id 0 becomes a null enemy, which is how
// a release reaches SwitchFocusEnemy.
void BattleSceneFlow::OnTargetChangeEventReceiver(std::shared_ptr<Events::ChangeTargetEvent> event) {
    const Ref<BattleManager> manager = BattleManager::Instance();
    const int uniqueId = event->EnemyMonsterBase ? event->EnemyMonsterBase->UniqueID : 0;
    const std::shared_ptr<Combat::EnemyMonster> enemy =
        uniqueId != 0 && manager->Enemys() ? manager->Enemys()->FindFromUniqueID(uniqueId) : nullptr;
    if (manager->IsMultiBattle) {
        SerialEvent(event, true);
        if (_battleMessageActor && *_battleMessageActor) {
            (*_battleMessageActor)->ChangeTargetCommand(manager->MyUserID(), event, false);
        }
    }
    manager->Score()->SwitchFocusEnemy(enemy);
    event->IsSerial = false;
}

// The blind follows the flag alone, while the forecast depends on the link and the far node:
// without either it closes, even when the flag is on.
void BattleSceneFlow::OnSelectedPanel(bool on, const Ref<Node>& far, int link, Tamsel::Element element) {
    if (_blindPanel) {
        _blindPanel->SetActive(on);
    }
    const Ref<Presentation::BattleUITapForecast> forecast = _battleUI ? _battleUI->TapForecast() : nullptr;
    if (!forecast) {
        return;
    }
    if (link < 1 || !far) {
        forecast->Close();
        return;
    }
    // The forecast is given its node before it plays the link.
    forecast->Ready(far);
    forecast->Play(link, element);
}

// Closes the forecast whether the blind goes on or off, so one from an earlier selection does not
// linger.
void BattleSceneFlow::SetPanelBlind(bool on) {
    if (_blindPanel) {
        _blindPanel->SetActive(on);
    }
    if (const Ref<Presentation::BattleUITapForecast> forecast = _battleUI ? _battleUI->TapForecast() : nullptr) {
        forecast->Close();
    }
}

} // namespace Tamsel::Battle
