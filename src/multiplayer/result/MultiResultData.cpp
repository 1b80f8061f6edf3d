/*
 * Answers which level-ups a co-operative result holds, and plays the result's named animations
 * with a typed event at their end. The level-up checks read the stored response at each call, so
 * they follow whatever was set last. The two animation players translate the state's name into an
 * enum value before the end arrives and hand it over with OnFinished.
 */
#include "multiplayer/result/MultiResultData.h"

#include "engine/reflect/Describe.h"
#include "masterdata/dto/ExpGauge.h"
#include "userdata/operations/Answers.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Multi::Result {

DESCRIBE(MultiResultAnimator) {
    OPTIONAL_FIELDS(_animatorCtrl);
}

DESCRIBE(MultiResultContents) {
    OPTIONAL_FIELDS(_animatorCtrl);
}

DESCRIBE(MultiResultController) {}

// False also stands for no response yet and for a response without user experience.
bool MultiResultData::GetUserLevelUpFlg() const {
    const auto& response = _response.Value();
    return response && response->UserExp && RoseALevel(*response->UserExp);
}

bool MultiResultData::GetMachinaLevelUpFlg() const {
    const auto& response = _response.Value();
    return response && response->MachinaExp && RoseALevel(*response->MachinaExp);
}

bool MultiResultData::GetMemberLevelUpFlg() const {
    const auto& response = _response.Value();
    if (!response || !response->Proficiency) {
        return false;
    }
    // One member's rise is enough; an empty party gives false.
    return std::ranges::any_of(response->Proficiency->Party,
                               [](const auto& entry) { return RoseALevel(entry.second); });
}

void MultiResultAnimator::SetAnimation(const std::string& name) {
    // Without an animator OnFinished is not raised either, so a listener that waits for it gets no
    // call.
    if (!_animatorCtrl) {
        return;
    }
    _animatorCtrl->Play(name);
    // A name that the enum does not know still plays, and its end is reported as None.
    const auto type = ParseEnum<Battle::Presentation::ResultAnimType>(name);
    _animatorCtrl->OnAnimationEnd().Set(Bind(this, [this, type] {
        OnFinished(type && *type != Battle::Presentation::ResultAnimType::None
                       ? *type
                       : Battle::Presentation::ResultAnimType::None);
    }));
}

void MultiResultContents::SetAnimation(const std::string& name) {
    if (!_animatorCtrl) {
        return;
    }
    _animatorCtrl->Play(name);
    // The match is exact: "In" gives ContentsIn, "CharaIn" gives CharaIn, and another name gives
    // None.
    const AnimType type = name == "In" ? AnimType::ContentsIn : name == "CharaIn" ? AnimType::CharaIn : AnimType::None;
    _animatorCtrl->OnAnimationEnd().Add(Bind(this, [this, type] { OnFinished(type); }));
}

} // namespace Tamsel::Multi::Result
