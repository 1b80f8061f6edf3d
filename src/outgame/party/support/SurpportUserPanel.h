/*
 * Declares the plate for one support candidate, which owns one character pack and one owner pack
 * for its whole life. Set refills both, the icon and the user line read from them, and the
 * callbacks hand the character pack out. Selection, detail and follow marks can be changed
 * separately without setting the candidate again.
 */
#pragma once

#include "outgame/party/support/SupportPacks.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "ui/gestures/UIDraggableItem.h"
#include "ui/icons/characters/UICharaIconBase.h"
#include "util/playback/AutoDisableAnimatorCtrl.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {
class UICharaIconBase;
} // namespace Tamsel

namespace Tamsel::TeamBuild {

/// One support candidate: its character, its owner, its skill and whether the player follows that owner.
class SurpportUserPanel final : public AutoDisableAnimatorCtrl {
    DESCRIBED(SurpportUserPanel, AutoDisableAnimatorCtrl);

public:
    /// Shows `a` when on and `b` when off.
    struct UISwitch {
        Ref<Node> a;
        Ref<Node> b;

        // Either node may be absent, since the change goes through SetActiveSafe for each.
        void SetFlag(bool on) const;

        RECORD(UISwitch, a, b);
    };

    /// Null hides the plate.
    void Set(std::shared_ptr<const SupportMemberData> supporter);
    // The flag is inverted: asking for details turns the switch off, which shows `b` and hides
    // `a`.
    void SetDispDetail(bool detail) const { _switchDetail.SetFlag(!detail); }
    void SetSelected(bool selected) const { _switchSelected.SetFlag(selected); }
    void SetFollow(bool follow) const;
    void Dispose();

    // This is the live pack, whose contents change with the next Set.
    const std::shared_ptr<StatusUISurpportParamPack>& PcParam() const { return _pcParam; }
    const UISurpportUserParamPack& UserParam() const { return _userParam; }

    Action<Ref<SurpportUserPanel>, CharacterPack> OnPlateClick;
    Action<CharacterPack> OnIconClick;
    Action<Ref<SurpportUserPanel>, CharacterPack, DraggableItemEvent> OnDraggableEvent;

protected:
    void WhenCreated() override;

private:
    void ShowSkill(int skillId);

    Ref<UICharaIconBase> _pc;
    Ref<UIBaseUserStatus> _user;
    Ref<Text> _characterName;
    Ref<Text> _characterSkillName;
    UISwitch _switchUser;
    UISwitch _switchDetail;
    UISwitch _switchSelected;
    Ref<Node> _follow;
    Ref<UIDraggableItem> _draggable;
    UIButtonCtrl _detailBtn;
    UIButtonCtrl _SelectBtn;
    Ref<Node> _tagAbility;
    // Created with the plate and never reassigned, so Set and the event handlers use it without a
    // null check.
    std::shared_ptr<StatusUISurpportParamPack> _pcParam = std::make_shared<StatusUISurpportParamPack>();
    UISurpportUserParamPack _userParam;
};

} // namespace Tamsel::TeamBuild
