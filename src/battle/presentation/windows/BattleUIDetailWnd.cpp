/*
 * Fills two battle detail windows, one for a party member and one for an enemy, from the unit's
 * own data and its entry in the battle's score. The member window's Standby is the hub: it drops
 * the previous member, hands the new one's data to the status display, HP gauge, skill view,
 * ability rows and buff views, and keeps the member in _member. A swipe works out a neighbour's
 * index and runs Standby again. Closing or hiding the window releases the member and takes its
 * picture away. When a manager, score or icon set is missing, the widgets it feeds keep their
 * earlier content.
 */
#include "battle/presentation/windows/BattleUIDetailWnd.h"

#include "app/main/GameMainManager.h"
#include "battle/combat/ability/AbilityData.h"
#include "battle/combat/ability/PartyMemberAbilityCtrl.h"
#include "battle/combat/enemy/EnemyMonster.h"
#include "battle/core/buff/BuffCtrl.h"
#include "battle/core/manager/BattleManager.h"
#include "battle/core/party/PartyData.h"
#include "battle/core/score/BattleScore.h"
#include "battle/core/score/UnitScore.h"
#include "battle/core/settings/BattleSetting.h"
#include "battle/core/settings/OtherSettings.h"
#include "battle/presentation/hud/BattleUIBuffDisplay.h"
#include "battle/presentation/hud/BuffListUI.h"
#include "battle/presentation/windows/MainSkillShown.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/RawImage.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/character/CharacterRows.h"
#include "masterdata/character/PCMasterItem.h"
#include "ui/details/UIMainSkillDetail.h"
#include "ui/gauges/UIGaugeCtrlBase.h"
#include "ui/icons/UIUtilIconSetting.h"
#include "ui/text/UITextCtrlObj.h"

namespace Tamsel::Battle::Presentation {

DESCRIBE(MemberDitailUIStatusDispBase) {}

// _txt is used without a test and so must be bound, while the two marks may be absent.
DESCRIBE(MemberDitailUIStatusNumber) {
    FIELDS(_txt);
    OPTIONAL_FIELDS(_up, _down);
}

DESCRIBE(MemberDitailUIStatusTap) {
    FIELDS(_tapOn);
    OPTIONAL_FIELDS(_tap, _tapLimit, _tapImgWidth);
}

DESCRIBE(MemberDitailUIStatusDisp) {
    FIELDS(_name, _element, _role);
    OPTIONAL_FIELDS(_level, _hp, _atk, _def, _heal, _criticalRatio, _criticalDamage, _tapCount);
}

DESCRIBE(BattleUIAbilityDetail) {
    OPTIONAL_FIELDS(_abilityName, _abilityCaption, _abilityTarm, _level, _titleFrame, _invalid, _valid);
}

DESCRIBE(BattleUIMemberDetailSubSkillNode) {
    OPTIONAL_FIELDS(_skillName, _skillCond, _skillAct);
}

// The widgets that Standby fills from the first list are used without a null test. The HP gauge,
// the HP text and single ability rows may be missing.
DESCRIBE(BattleUIMemberDetailWnd) {
    FIELDS(_icon, _buffIcons, _statusDisp, _skill, _buffList, _userName, _swipeCtrl, _btnBuffDetail, _buffDetail);
    OPTIONAL_FIELDS(_hpBar, _hp, _abilitys);
    type.States({"In", "Out"});
}

DESCRIBE(BattleUIEnemyDetail) {
    FIELDS(_buffList);
    OPTIONAL_FIELDS(_name, _element, _wideRange, _wideSwitchBorder, _scaler);
    type.States({"In", "Out"});
}

namespace {
// Null when there is no main manager or it has no icon settings; the callers then leave their
// sprites as they are. The pointer is borrowed, so callers use it at once and do not keep it.
const UIUtilIconSetting* Icons() {
    const auto main = GameMainManager::Instance();
    return main && main->IconDisp() ? main->IconDisp().get() : nullptr;
}

void Show(const Ref<Text>& text, std::string_view value) {
    if (text) {
        text->SetText(value);
    }
}
} // namespace

// The sign of correct alone picks the mark: 200 shows _up, -50 shows _down, and 0 hides both.
void MemberDitailUIStatusNumber::SetStatus(int status, int correct) {
    _txt->SetText(Format("{0}", status));
    if (_up) {
        _up->SetActive(correct > 0);
    }
    if (_down) {
        _down->SetActive(correct < 0);
    }
}

// The marks are drawn by width: each tap adds _tapImgWidth, up to _tapLimit taps. With the
// defaults of 5 and 20, three taps give a width of 60 and seven give 100, while the text still
// says 7.
void MemberDitailUIStatusTap::SetStatus(int status, int) {
    if (!_tapOn) {
        return;
    }
    Show(_tap, Format("{0}", status));
    auto& marks = _tapOn->Owner();
    marks.SetSize({static_cast<float>(std::min(status, _tapLimit) * _tapImgWidth), marks.Size().y});
}

// Needs member.Info to be set, because it is read without a test. A missing Master or table row
// only leaves the name or the role icon unchanged.
void MemberDitailUIStatusDisp::SetMember(const Party::PartyMember& member) {
    if (member.Master) {
        _name->SetText(member.Master->FullName);
    }
    const auto* icons = Icons();
    if (icons) {
        _element->SetSprite(icons->GetElementSprite(member.Element()));
    }
    const auto characters = MasterManager::Current().PCItem;
    const auto row = characters ? RowAt(characters->PCMaster, member.CharacterId()) : nullptr;
    if (row && icons) {
        _role->SetSprite(icons->GetRoleIcon(row->MainRole));
    }
    _level.Set(member.Info->Level(), member.Info->LimitLevel());
    // Turns a total and its base into a value and its shift: 1200 over a base of 1000 arrives as
    // SetStatus(1200, 200). Unbound displays are skipped.
    const auto line = [](const Ref<MemberDitailUIStatusDispBase>& status, int total, int base) {
        if (status) {
            status->SetStatus(total, total - base);
        }
    };
    line(_hp, member.BaseHP(), member.BasicMHp());
    line(_atk, member.TotalATK(), member.BasicAtk());
    line(_def, member.TotalDEF(), member.BasicDef());
    line(_heal, member.TotalHEAL(), member.BasicHeal());
    line(_criticalRatio, member.TotalCR(), member.BasicCR());
    line(_criticalDamage, member.TotalCRDamage(), member.BasicCRDamage());
    // The same value goes in twice, so the shift is 0 and a number display would show neither
    // mark.
    line(_tapCount, member.TurnNum(), member.TurnNum());
}

std::string BattleUIAbilityDetail::MakeName(const Combat::AbilityCtrl& ability) const {
    return ability.Name();
}

// A null ability touches no text: only _invalid and _valid switch, and the old texts stay set.
void BattleUIAbilityDetail::Set(const std::shared_ptr<const Combat::AbilityCtrl>& ability) {
    if (ability) {
        Show(_abilityName, MakeName(*ability));
        Show(_abilityCaption, ability->ActCaption());
        Show(_abilityTarm, ability->CondCaption());
        Show(_level, std::to_string(ability->Level()));
        const Ref<BattleSetting> setting = BattleSetting::Instance();
        const auto tags = setting ? setting->AbilityTags() : nullptr;
        // Without an entry for the ability's tag the title frame keeps its last look.
        if (const auto* tag = tags ? (*tags)[ability->Tag()] : nullptr) {
            tag->ApplyTitleFrame(_titleFrame);
        }
    }
    if (_invalid) {
        _invalid->SetActive(!ability);
    }
    if (_valid) {
        _valid->SetActive(static_cast<bool>(ability));
    }
}

void BattleUIMemberDetailSubSkillNode::SetName(std::string_view text) {
    Show(_skillName, text);
}

void BattleUIMemberDetailSubSkillNode::SetCond(std::string_view text) {
    Show(_skillCond, text);
}

void BattleUIMemberDetailSubSkillNode::SetAct(std::string_view text) {
    Show(_skillAct, text);
}

void BattleUIMemberDetailWnd::WhenCreated() {
    BattleUIWndBase::WhenCreated();
    _swipeCtrl.OnResponse = Bind(this, &Self::OnSwipeResponce);
    _swipeCtrl.Init();
    _btnBuffDetail.SetListener(Bind(this, [this] { _buffDetail->SetActive(!_buffDetail->ActiveSelf()); }));
}

// Gives back the bust-up that Standby asked for. It must run while _member still points to the old
// member, since the unload is called on that object. A second call finds null and does nothing.
void BattleUIMemberDetailWnd::Release() {
    if (_member) {
        _member->UnLoadBustUp();
    }
    _member = nullptr;
}

// The old member is released even when the new one is null; the widgets then keep what they last
// showed, and swipes are ignored.
void BattleUIMemberDetailWnd::Standby(const std::shared_ptr<Party::PartyMember>& member) {
    Release();
    if (!member) {
        return;
    }
    const Ref<BattleUIMemberDetailWnd> self(this);
    // Held weakly, so that the callback does not itself keep the member alive.
    const std::weak_ptr<Party::PartyMember> shown = member;
    member->LoadBustUp([self, shown](std::shared_ptr<Texture> texture) {
        // A picture that arrives after another member was shown is not this member's any more.
        if (self && self->_member && self->_member == shown.lock()) {
            self->SetBustUp(std::move(texture));
        }
    });
    _statusDisp->SetMember(*member);
    const auto manager = BattleManager::Instance();
    const auto score = manager && manager->Score() ? manager->Score()->GetScore(member) : nullptr;
    if (score) {
        if (_hpBar) {
            _hpBar->SetGaugeRatio(score->HP->Ratio());
        }
        Show(_hp, Format("{0}/{1}", score->HP->Value(), score->HP->Max()));
        // The cooldown value counts up to its maximum, so the turns left are the difference: 3 of
        // 8 leaves 5, and a full one leaves 0.
        ShowMainSkill(*_skill, member->SkillData, score->SkillCoolDown->Max() - score->SkillCoolDown->Value());
    }
    // Every row is emptied first, because a member with fewer abilities than the last one would
    // otherwise leave old rows standing.
    for (const auto& row : _abilitys) {
        if (row) {
            row->Set(nullptr);
        }
    }
    if (member->AbilityCtrl) {
        const auto abilities = member->AbilityCtrl->Abilitys(false);
        // Bounded by both lists: spare rows stay empty, and abilities beyond the last row are not
        // shown.
        for (size_t i = 0; i < abilities.size() && i < _abilitys.size(); ++i) {
            if (_abilitys[i]) {
                _abilitys[i]->Set(abilities[i]);
            }
        }
    }
    if (score && score->Buff) {
        _buffIcons->Ready(*score->Buff);
        _buffList->Ready(*score->Buff);
    }
    _member = member;
}

void BattleUIMemberDetailWnd::SetBustUp(std::shared_ptr<const Texture> texture) {
    // Read before the move, which leaves texture null. Without a picture the image is disabled.
    const bool shown = texture != nullptr;
    _icon->SetTexture(std::move(texture));
    _icon->SetEnabled(shown);
}

void BattleUIMemberDetailWnd::Clear() {
    Release();
    SetBustUp(nullptr);
}

void BattleUIMemberDetailWnd::OnClose() {
    Clear();
}

// Covers a window that is hidden without PlayOut. After a normal close OnClose has already cleared
// _member, so nothing is done twice.
void BattleUIMemberDetailWnd::WhenDisabled() {
    if (_member) {
        Clear();
    }
}

// The sign of dir picks the next or the previous member, wrapping at both ends. With four active
// members, index 3 goes forward to (3 + 4 + 1) % 4 = 0, and index 0 goes back to (0 + 4 - 1) % 4 =
// 3. Adding n keeps the left side from going negative, where % would give a negative index.
void BattleUIMemberDetailWnd::OnSwipeResponce(int dir) {
    if (dir == 0 || !_member) {
        return;
    }
    const auto manager = BattleManager::Instance();
    const auto party = manager ? manager->Party() : nullptr;
    if (!party || party->ActiveCount() < 1) {
        return;
    }
    const int n = party->ActiveCount();
    const int i = _member->InPartyIndex();
    Standby((*party)[dir > 0 ? (i + n + 1) % n : (i + n - 1) % n]);
}

// A null monster changes nothing. The buff list is filled only when the battle's score has an
// entry with buffs for this monster.
void BattleUIEnemyDetail::Standby(const std::shared_ptr<Combat::EnemyMonster>& monster) {
    if (!monster) {
        return;
    }
    if (_element) {
        if (const auto* icons = Icons()) {
            _element->SetSprite(icons->GetElementSprite(monster->Element()));
        }
    }
    Show(_name, monster->Name());
    const auto manager = BattleManager::Instance();
    const auto score = manager && manager->Score() ? manager->Score()->GetScore(monster) : nullptr;
    if (score && score->Buff) {
        _buffList->Ready(*score->Buff);
    }
}

// Only the width changes; the height is read back and kept.
void BattleUIEnemyDetail::SetWidth(float width) {
    if (_scaler) {
        _scaler->SetSize({width, _scaler->Size().y});
    }
}

} // namespace Tamsel::Battle::Presentation
