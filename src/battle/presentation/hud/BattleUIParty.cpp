/*
 * Runs the party panel, with one card per party index seated on an anchor. MakeIcons creates the
 * cards once; Init fills them from the party and joins them to the battle score, after which HP,
 * skill lock, rebirth and turn changes arrive through subscriptions. Taps travel the other way,
 * from the card to the panel's callback with the card's index. PlayRotation and EndRotation keep
 * at most one active card, and PlaySwap moves cards to other anchors without reordering _icons, so
 * lookups by party index still hold.
 */
#include "battle/presentation/hud/BattleUIParty.h"

#include "app/main/GameMainManager.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/party/PartyDisplays.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/UnitScore.h"
#include "battle/presentation/hud/BattleUIAttackCounter.h"
#include "battle/presentation/hud/BattleUIBuffDisplay.h"
#include "battle/presentation/hud/BattleUIPartyHP.h"
#include "battle/presentation/hud/BattleUITurnNum.h"
#include "battle/presentation/voices/BattleVoice.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "sound/SeManager.h"
#include "ui/gauges/UIGaugeCtrlBase.h"
#include "ui/icons/UIUtilIconSetting.h"

namespace Tamsel::Battle::Presentation {

DESCRIBE(BattleUIPartyMemberAnchor) {
    FIELDS(_anchor);
}

DESCRIBE(BattleUIPartyMenber) {
    FIELDS(_icon, _elmIcon, _skill, _tapDetail, _tapSkill, _damagePopAnchore, _labelPopAnchore, _atkCount, _effKnockOut,
           _rebarthGauge, _actAnchor);
    OPTIONAL_FIELDS(_bgIcon, _yourMark, _buffCtrl, _hp, _rebarthCounter, _roleIcon);
    type.States({"NormalAction", "NormalReturn"});
    type.States("_effKnockOut", {"OFF"});
}

DESCRIBE(BattleUIParty) {
    FIELDS(_anchors, _allPopAnchor, _iconPrefab, _iconFactory, _actUI);
    OPTIONAL_FIELDS(_niceRoundNumbers, _balloonPrefab, _balloon);
    type.States({"Swap"});
}

namespace {
std::shared_ptr<BattleScore> Score() {
    const auto manager = BattleManager::Instance();
    return manager ? manager->Score() : nullptr;
}
} // namespace

// The member's card.

void BattleUIPartyMenber::WhenCreated() {
    AnimatorCtrl::WhenCreated();
    _atkCount->Clear();
    // Whatever the gesture, the detail area stands for a long tap and the skill area for a tap.
    _tapDetail->OnClickCallBack = Bind(this, [this](TapEvent) { Click(TapEvent::LongTap); });
    _tapSkill->OnClickCallBack = Bind(this, [this](TapEvent) { Click(TapEvent::Tap); });
}

void BattleUIPartyMenber::WhenDestroyed() {
    AnimatorCtrl::WhenDestroyed();
    // Drops the functions bound by the panel, one of which captures the panel itself.
    OnClickCallBack = {};
    FunctionGetIcon = {};
}

void BattleUIPartyMenber::Click(TapEvent tap) {
    if (OnClickCallBack) {
        OnClickCallBack(tap);
    }
}

// A null score leaves the card as it was, earlier subscriptions included. Otherwise the old
// subscriptions go first, so joining again does not run a handler twice for one change.
void BattleUIPartyMenber::Joint(const std::shared_ptr<MemberScore>& score,
                                const Ref<BattleUIBuffIconFactory>& factory) {
    if (!score) {
        return;
    }
    _joint.Dispose();
    _skill->Joint(*score->SkillCoolDown, *score->HP);
    _joint.Add(score->OnSkillLockCallBack.Add(this, [this](bool valid) { _skill->SetSkillLock(valid); }));
    if (_buffCtrl) {
        _buffCtrl->Init(score, factory);
    }
    if (_hp) {
        _joint.Add(score->HP->OnChangeCallBack.Add(this, &Self::OnUpdateHP));
        // Bound before the first showing with add 0, because that call already reports the danger
        // state and so picks the face. FunctionGetIcon has to be set by then, which SetMemberInfo
        // does.
        _hp->OnDanger = Bind(this, &Self::OnDangerSwitch);
        _hp->OnUpdateHP(*score->HP, 0);
    }
    if (_rebarthCounter) {
        // Text and gauge are written on a change, not at the joining itself.
        _joint.Add(score->RebirthCount->OnChangeCallBack.Add(this, [this](const ScoreIntRange& range, int) {
            _rebarthCounter->SetText(Format("x{0}", range.Value()));
            _rebarthGauge->SetGaugeRatio(range.LackRatio());
        }));
    }
}

void BattleUIPartyMenber::OnUpdateHP(const ScoreIntRange& range, int add) {
    if (_hp) {
        _hp->OnUpdateHP(range, add);
    }
    // Only a loss raises the mark: 30 HP less 30 gives value 0 with add -30. A later value above 0
    // plays OFF while the mark is up, and the mark is hidden when that ends.
    if (add < 0 && range.Value() < 1) {
        _effKnockOut->Owner().SetActive(true);
    } else if (range.Value() > 0 && _effKnockOut->Owner().ActiveSelf()) {
        _effKnockOut->Play("OFF");
        // The handler holds the mark by its own reference, not through this card, and checks it
        // before use.
        const Ref<AnimatorCtrl> mark = _effKnockOut;
        _effKnockOut->OnAnimationEnd().Add(this, [mark] {
            if (mark) {
                mark->Owner().SetActive(false);
            }
        });
        // If nothing is playing after Play, there may be no end to wait for, so the mark is hidden
        // at once.
        if (!_effKnockOut->IsPlaying()) {
            _effKnockOut->Owner().SetActive(false);
        }
    }
}

void BattleUIPartyMenber::OnDangerSwitch(bool danger) {
    if (FunctionGetIcon) {
        SetIcon(FunctionGetIcon(danger));
    }
}

void BattleUIPartyMenber::UpdateMember(float delta) {
    if (_hp) {
        _hp->UpdateHp(delta);
    }
    if (_buffCtrl) {
        _buffCtrl->UpdateDisplay();
    }
}

void BattleUIPartyMenber::CountAtk(int num, float sec) {
    _atkCount->AttackCount(num, sec);
}

void BattleUIPartyMenber::SetIcon(std::shared_ptr<const Sprite> icon) {
    // Noted before the move, which leaves icon empty.
    const bool present = icon != nullptr;
    _icon->SetSprite(std::move(icon));
    if (present) {
        _icon->Owner().SetAnchoredPosition({0, 0});
    }
}

void BattleUIPartyMenber::SetElementIcon(std::shared_ptr<const Sprite> sprite) {
    _elmIcon->SetSprite(std::move(sprite));
}

void BattleUIPartyMenber::SetBGIcon(Color color) {
    if (_bgIcon) {
        _bgIcon->SetColor(color);
    }
}

void BattleUIPartyMenber::SetYour(bool your) {
    if (_yourMark) {
        const auto manager = BattleManager::Instance();
        // Your own card is marked only when a battle manager exists and IsMultiBattle is set.
        _yourMark->SetActive(your && manager && manager->IsMultiBattle);
    }
}

// The panel.

void BattleUIParty::WhenCreated() {
    AnimatorCtrl::WhenCreated();
    MakeIcons();
}

void BattleUIParty::MakeIcons() {
    if (_made) {
        return;
    }
    _made = true;
    for (int i = static_cast<int>(_icons.size()) - 1; i >= 0; --i) {
        // A card without a seat is not made: with 3 anchors, index 3 stays null, which is why
        // later methods test each icon.
        if (i >= static_cast<int>(_anchors.size())) {
            continue;
        }
        const auto icon = Instantiate(_iconPrefab, _anchors[i]->Anchor());
        JointAnchor(icon, _anchors[i]->Anchor());
        // The index is fixed here by value, so a card that PlaySwap has moved to another seat
        // still reports the same number.
        icon->OnClickCallBack = Bind(this, [this, i](TapEvent tap) {
            if (OnSkillBtnClickCallBack) {
                OnSkillBtnClickCallBack(i, tap);
            }
        });
        _icons[i] = icon;
    }
    _iconPrefab->Owner().SetActive(false);
}

void BattleUIParty::JointAnchor(const Ref<BattleUIPartyMenber>& icon, const Ref<Node>& parent) const {
    icon->Owner().SetParent(parent);
    // The offset is cleared and the scale taken from the prefab, so nothing of the former
    // placement carries over when PlaySwap re-seats a card.
    icon->Owner().SetLocalPosition({});
    icon->Owner().SetLocalScale(_iconPrefab->Owner().LocalScale());
}

// Fills the card and leaves it hidden, with or without a member, so SetVisible has to follow
// before it is seen.
void BattleUIParty::SetMemberInfo(const Ref<BattleUIPartyMenber>& icon,
                                  const std::shared_ptr<Party::PartyMember>& member) const {
    if (!icon) {
        return;
    }
    if (member) {
        icon->Owner().SetActive(true);
        // The card holds its member weakly, so the callback does not keep the member alive; once
        // the member is gone, asking for a face gives null.
        const std::weak_ptr<Party::PartyMember> weak = member;
        icon->FunctionGetIcon = [weak](bool danger) -> std::shared_ptr<const Sprite> {
            const auto held = weak.lock();
            return held ? held->MemberIcon(danger) : nullptr;
        };
        icon->SetIcon(member->MemberIcon(false));
        icon->SetRole(static_cast<CharacterRole>(member->Role()));
        if (const auto main = GameMainManager::Instance(); main && main->IconDisp()) {
            icon->SetElementIcon(main->IconDisp()->GetElementSprite(member->Element()));
            icon->SetBGIcon(main->IconDisp()->GetElementColor(member->Element()));
        }
    }
    // The flow shows the cards later.
    icon->Owner().SetActive(false);
}

void BattleUIParty::Init(const Party::PartyData& party) {
    if (_activeIcon) {
        _activeIcon->PlayReturn();
        _activeIcon = nullptr;
    }
    const auto score = Score();
    const auto& members = party.GetAllMember();
    for (int i = 0; i < static_cast<int>(_icons.size()); ++i) {
        // Indexed without a check, so the party must list at least as many entries as _icons. An
        // empty seat is a null entry.
        const auto& member = members[i];
        SetMemberInfo(_icons[i], member);
        if (!member || !_icons[i]) {
            continue;
        }
        _icons[i]->Joint(score ? score->GetScore(member) : nullptr, _iconFactory);
        // Added after Joint, so on a first Init a skill that is already charged raises Sync before
        // this listener exists, and no voice is played for it.
        _icons[i]->Skill()->Sync.Add(this, [i](bool ready) {
            if (ready) {
                BattleVoice::PlayPanVoice(i, VoiceAssets::VOICE::V004);
            }
        });
    }
    if (score) {
        _turnNum = score->TurnNum.OnChangeCallBack.Add(this, &Self::OnActChangeCallBack);
    }
}

// Passes on the change, not the counter's value: an add of 0 marks the acting member's skill as
// usable, an add of 1 takes that away. The other cards are not told.
void BattleUIParty::OnActChangeCallBack(int, int add) {
    const auto manager = BattleManager::Instance();
    const auto member = manager ? manager->RotationMember() : nullptr;
    if (const auto icon = Item(member)) {
        icon->Skill()->OnActChange(add);
    }
}

// Refreshes face, role and element without joining the scores again, and hides the cards as
// SetMemberInfo does.
void BattleUIParty::MemberInfoUpdate(const Party::PartyData& party) {
    const auto& members = party.GetAllMember();
    for (int i = 0; i < static_cast<int>(_icons.size()); ++i) {
        SetMemberInfo(_icons[i], members[i]);
    }
}

// Looks up by party index, not by the seat where the card now stands. The result is null for no
// member, an index outside the array or a card that was not made.
Ref<BattleUIPartyMenber> BattleUIParty::Item(const std::shared_ptr<Party::PartyMember>& member) const {
    if (!member) {
        return nullptr;
    }
    const int index = member->InPartyIndex();
    return index >= 0 && index < static_cast<int>(_icons.size()) ? _icons[index] : nullptr;
}

void BattleUIParty::SetVisible(bool visible) {
    for (const auto& icon : _icons) {
        if (icon) {
            icon->Owner().SetActive(visible);
        }
    }
}

// Does nothing without an active card, so PlayRotation and PlaySwap can call it first without
// checking.
void BattleUIParty::EndRotation() {
    if (!_activeIcon) {
        return;
    }
    _activeIcon->PlayReturn();
    _actUI->PlayOut();
    _activeIcon = nullptr;
}

void BattleUIParty::PlayRotation() {
    EndRotation();
    const auto manager = BattleManager::Instance();
    _activeIcon = Item(manager ? manager->RotationMember() : nullptr);
    if (!_activeIcon) {
        return;
    }
    _activeIcon->Play("NormalAction");
    _actUI->PlayIn(_activeIcon->ActAnchor());
    if (_balloon) {
        Node& balloon = _balloon->Owner();
        balloon.SetParent(Ref<Node>(&_activeIcon->Owner()));
        if (_balloonPrefab) {
            // Placement is relative to the new parent, so it is set again from the prefab for each
            // card.
            balloon.SetLocalPosition(_balloonPrefab->Owner().LocalPosition());
            balloon.SetLocalScale(_balloonPrefab->Owner().LocalScale());
        }
        balloon.SetActive(true);
    }
}

// Plays the swap first and moves the cards afterwards. The score names the member for each seat of
// the round: if offset 0 leads to the member with party index 2, card 2 moves to the first anchor.
Routine BattleUIParty::PlaySwap() {
    EndRotation();
    Play("Swap");
    // Asks the base class, since this class's own IsPlaying also counts the cards, whose return
    // animation EndRotation may just have started.
    co_await While([this] { return AnimatorCtrl::IsPlaying(); });
    // Fetched after the wait, as the battle may have ended in the meantime.
    const auto manager = BattleManager::Instance();
    const auto party = manager ? manager->Party() : nullptr;
    const auto score = manager ? manager->Score() : nullptr;
    if (party && score) {
        for (int offset = 0; offset < party->ActiveCount() && offset < static_cast<int>(_anchors.size()); ++offset) {
            if (const auto icon = Item((*party)[score->GetRotationId(offset)])) {
                JointAnchor(icon, _anchors[offset]->Anchor());
            }
        }
    }
    // The panel goes back to its first frame once the cards sit at their new anchors, with no wait
    // between the two steps.
    SetFirstFrame("Swap");
}

void BattleUIParty::PlayAction(int) {
    SeManager::Instance()->PlayCommon(SoundAssets::SE::SE031);
}

void BattleUIParty::PlayReturn(int id) {
    SeManager::Instance()->PlayCommon(id < 0 ? SoundAssets::SE::SE103 : SoundAssets::SE::SE033);
}

// Busy while the panel or one of its cards is animating, so waiting on this also covers a card's
// action and return.
bool BattleUIParty::IsPlaying() const {
    if (AnimatorCtrl::IsPlaying()) {
        return true;
    }
    return std::ranges::any_of(_icons, [](const Ref<BattleUIPartyMenber>& icon) { return icon && icon->IsPlaying(); });
}

// A member without a card falls back to the shared anchor, so a number still has a place to
// appear.
Ref<Node> BattleUIParty::GetPopAnchor(const std::shared_ptr<Party::PartyMember>& target) const {
    const auto icon = Item(target);
    return icon ? icon->DamagePopAnchore() : _allPopAnchor;
}

Ref<Node> BattleUIParty::GetLabelPopAnchor(const std::shared_ptr<Party::PartyMember>& target) const {
    const auto icon = Item(target);
    return icon ? icon->LabelPopAnchore() : _allPopAnchor;
}

Ref<Node> BattleUIParty::GetAnchor(const BattleUnit* target) const {
    // The cast gives null for a null target as well as for a unit outside the party, and both take
    // the shared anchor.
    const auto* member = dynamic_cast<const Party::PartyMember*>(target);
    if (!member) {
        return _allPopAnchor;
    }
    const int index = member->InPartyIndex();
    if (index < 0 || index >= static_cast<int>(_icons.size()) || !_icons[index]) {
        return _allPopAnchor;
    }
    return _icons[index]->Owner();
}

// Rebuilds the map with one false flag per distinct number; duplicates in the list share a flag.
void BattleUIParty::InitTurn() {
    _niceRoundNumberflags.clear();
    for (const auto& number : _niceRoundNumbers) {
        _niceRoundNumberflags[number.Number] = false;
    }
}

} // namespace Tamsel::Battle::Presentation
