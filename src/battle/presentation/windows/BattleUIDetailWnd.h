#pragma once

#include "Prelude.h"
#include "battle/presentation/windows/BattleUIWndBase.h"
#include "ui/counters/UICountDisplayCtrl.h"
#include "ui/gestures/UISwipeAreaCtrl.h"

#include <memory>
#include <vector>

namespace Engine {
class Image;
class RawImage;
class Text;
class Texture;
} // namespace Engine

namespace Tamsel {
class UIGaugeCtrlBase;
class UIMainSkillDetail;
class UITextCtrlObj;
} // namespace Tamsel

namespace Tamsel::Battle::Party {
class PartyMember;
} // namespace Tamsel::Battle::Party

namespace Tamsel::Battle::Combat {
class AbilityCtrl;
class EnemyMonster;
} // namespace Tamsel::Battle::Combat

namespace Tamsel::Battle::Presentation {

class BuffListUI;
class MemberDitailUIBuffIcons;

/// One status value of the member detail.
class MemberDitailUIStatusDispBase : public Component {
    DESCRIBED(MemberDitailUIStatusDispBase, Component);

public:
    /// `correct` is how far buffs move it from its base.
    virtual void SetStatus(int status, int correct) = 0;
};

/// A number with a mark when buffs raise or lower it.
class MemberDitailUIStatusNumber final : public MemberDitailUIStatusDispBase {
    DESCRIBED(MemberDitailUIStatusNumber, MemberDitailUIStatusDispBase);

public:
    void SetStatus(int status, int correct) override;

private:
    Ref<Text> _txt;
    Ref<Node> _up;
    Ref<Node> _down;
};

/// The taps left, also as a row of marks.
class MemberDitailUIStatusTap final : public MemberDitailUIStatusDispBase {
    DESCRIBED(MemberDitailUIStatusTap, MemberDitailUIStatusDispBase);

public:
    void SetStatus(int status, int correct) override;

private:
    Ref<Text> _tap;
    Ref<Image> _tapOn;
    int _tapLimit = 5;
    int _tapImgWidth = 20;
};

/// The member detail's name, element, role, level and status values.
class MemberDitailUIStatusDisp final : public Component {
    DESCRIBED(MemberDitailUIStatusDisp, Component);

public:
    void SetMember(const Party::PartyMember& member);

private:
    Ref<Text> _name;
    Ref<Image> _element;
    Ref<Image> _role;
    UICountDisplayCtrl _level;
    Ref<MemberDitailUIStatusDispBase> _hp;
    Ref<MemberDitailUIStatusDispBase> _atk;
    Ref<MemberDitailUIStatusDispBase> _def;
    Ref<MemberDitailUIStatusDispBase> _heal;
    Ref<MemberDitailUIStatusDispBase> _criticalRatio;
    Ref<MemberDitailUIStatusDispBase> _criticalDamage;
    Ref<MemberDitailUIStatusDispBase> _tapCount;
};

/// A row of one ability, or its empty look.
class BattleUIAbilityDetail : public Component {
    DESCRIBED(BattleUIAbilityDetail, Component);

public:
    void Set(const std::shared_ptr<const Combat::AbilityCtrl>& ability);

    /// The name shown for the ability.
    virtual std::string MakeName(const Combat::AbilityCtrl& ability) const;

private:
    Ref<Text> _abilityName;
    Ref<Text> _abilityCaption;
    Ref<Text> _abilityTarm;
    Ref<Text> _level;
    Ref<Image> _titleFrame;
    Ref<Node> _invalid;
    Ref<Node> _valid;
};

/// A sub skill's name, condition and action.
class BattleUIMemberDetailSubSkillNode final : public Component {
    DESCRIBED(BattleUIMemberDetailSubSkillNode, Component);

public:
    void SetName(std::string_view text);
    void SetCond(std::string_view text);
    void SetAct(std::string_view text);

private:
    Ref<Text> _skillName;
    Ref<Text> _skillCond;
    Ref<Text> _skillAct;
};

/// A member's detail: bust-up, status, HP, skill, abilities and buffs; a swipe shows the next or previous member.
class BattleUIMemberDetailWnd final : public BattleUIWndBase {
    DESCRIBED(BattleUIMemberDetailWnd, BattleUIWndBase);

public:
    void Standby(const std::shared_ptr<Party::PartyMember>& member);
    void SetBustUp(std::shared_ptr<const Texture> texture);
    void Clear();
    void SetAnchor(const Ref<Node>&, bool) {}
    void OnSwipeResponce(int dir);

    const std::shared_ptr<Party::PartyMember>& Member() const { return _member; }

private:
    void WhenCreated() override;
    void WhenDisabled() override;
    void OnClose() override;
    void Release();

    Ref<RawImage> _icon;
    Ref<UIGaugeCtrlBase> _hpBar;
    Ref<Text> _hp;
    Ref<MemberDitailUIBuffIcons> _buffIcons;
    Ref<MemberDitailUIStatusDisp> _statusDisp;
    Ref<UIMainSkillDetail> _skill;
    std::vector<Ref<BattleUIAbilityDetail>> _abilitys;
    Ref<BuffListUI> _buffList;
    Ref<UITextCtrlObj> _userName;
    UISwipeAreaCtrl _swipeCtrl;
    UIButtonCtrl _btnBuffDetail;
    Ref<Node> _buffDetail;
    std::shared_ptr<Party::PartyMember> _member;
};

/// An enemy's name, element and buffs. It destroys itself whenever it is hidden.
class BattleUIEnemyDetail final : public BattleUIWndBase {
    DESCRIBED(BattleUIEnemyDetail, BattleUIWndBase);

public:
    void Standby(const std::shared_ptr<Combat::EnemyMonster>& monster);
    void SetWidth(float width);

private:
    void WhenDisabled() override { Destroy(Owner()); }

    Ref<Text> _name;
    Ref<Image> _element;
    Ref<BuffListUI> _buffList;
    Vec2 _wideRange{450, 600};
    int _wideSwitchBorder = 5;
    Ref<Node> _scaler;
};

} // namespace Tamsel::Battle::Presentation
