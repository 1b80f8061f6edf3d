/*
 * Fills one support plate from a candidate's record and passes its clicks and drags on to whoever
 * listens. WhenCreated wires the buttons once, and the handlers look up the public callbacks and
 * the current pack when the event happens. Set can therefore be called repeatedly to reuse the
 * plate for another candidate.
 */
#include "outgame/party/support/SurpportUserPanel.h"

#include "battle/combat/efficacy/BattleEfficacyTagSettings.h"
#include "battle/combat/skill/SkillCtrl.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/managers/MasterDataManager.h"
#include "outgame/home/common/HomeCommon.h"
#include "ui/icons/characters/UICharaIconBase.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::TeamBuild {

DESCRIBE(SurpportUserPanel) {
    FIELDS(_SelectBtn);
    OPTIONAL_FIELDS(_pc, _user, _characterName, _characterSkillName, _switchUser, _switchDetail, _switchSelected,
                    _follow, _draggable, _detailBtn, _tagAbility);
    type.States({"In", "Out"});
}

void SurpportUserPanel::UISwitch::SetFlag(bool on) const {
    ComponentEx::SetActiveSafe(a, on);
    ComponentEx::SetActiveSafe(b, !on);
}

void SurpportUserPanel::WhenCreated() {
    AutoDisableAnimatorCtrl::WhenCreated();
    _detailBtn.SetListener(Bind(this, [this] {
        // The callback is tested at click time, so it may be assigned after the plate is created,
        // or left empty.
        if (OnIconClick) {
            OnIconClick(_pcParam);
        }
    }));
    _SelectBtn.SetListener(Bind(this, [this] {
        if (OnPlateClick) {
            OnPlateClick(Ref<SurpportUserPanel>(this), _pcParam);
        }
    }));
    if (_draggable) {
        _draggable->OnEventCallBack.Add(this, [this](UIDraggableItem&, DraggableItemEvent event) {
            if (OnDraggableEvent) {
                OnDraggableEvent(Ref<SurpportUserPanel>(this), _pcParam, event);
            }
        });
    }
}

void SurpportUserPanel::Set(std::shared_ptr<const SupportMemberData> supporter) {
    if (!supporter) {
        Owner().SetActive(false);
        return;
    }
    Owner().SetActive(true);
    // The pack is refilled in place, not replaced. Anyone who kept the pointer from an earlier
    // click now reads the new candidate, so a lasting choice needs a copy.
    _pcParam->Set(supporter);
    _userParam.Set(supporter);
    if (_pcParam->PcMaster && _characterName) {
        _characterName->SetText(_pcParam->PcMaster->FullName);
    }
    ShowSkill(supporter->SkillID);
    if (_pc) {
        _pc->SetCharacter(_pcParam);
    }
    if (_user) {
        _user->Set(&_userParam);
    }
    // Owner id 0 means that the game lends the character. Such a plate shows the other side of the
    // switch and no follow mark, even if the record has Follow set.
    const bool owned = supporter->OwnerUserId != 0;
    _switchUser.SetFlag(owned);
    SetFollow(supporter->Follow && owned);
    // A reused plate must not inherit the selection of the candidate it showed before.
    _switchSelected.SetFlag(false);
}

void SurpportUserPanel::ShowSkill(int skillId) {
    const auto skill = Battle::Combat::PCMainSkillData::Create(skillId);
    if (skill && _characterSkillName) {
        _characterSkillName->SetText(skill->Name());
    }
    const Ref<Home::HomeCommon> common = Home::HomeCommon::Instance();
    const auto& tags = common ? common->EfficacyTagSetting() : nullptr;
    if (!tags || !_tagAbility) {
        return;
    }
    // Tags are cleared even when the new skill is not found, otherwise those of the previous
    // candidate would stay on the plate.
    tags->Clear(_tagAbility);
    if (skill) {
        tags->MakeUITags(skill->Tag(), _tagAbility);
    }
}

void SurpportUserPanel::SetFollow(bool follow) const {
    ComponentEx::SetActiveSafe(_follow, follow);
}

void SurpportUserPanel::Dispose() {
    if (_pc) {
        _pc->Dispose();
    }
}

} // namespace Tamsel::TeamBuild
