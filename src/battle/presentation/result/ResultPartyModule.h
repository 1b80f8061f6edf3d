#pragma once

#include "battle/presentation/result/ResultController.h"
#include "battle/presentation/result/ResultTitleModule.h"
#include "engine/core/OrderedMap.h"
#include "masterdata/dto/ResultDtos.h"
#include "ui/text/UITextCtrl.h"

#include <optional>

namespace Tamsel {
class UIUserExpObj;
class UICharaIcon;
struct ExpBorder;
} // namespace Tamsel

namespace Tamsel::Battle::Presentation {

class ProficiencyRankUpWindow;

/// Where each proficiency level of one curve begins.
class ProficiencyInfo {
public:
    void Ready(int proficiencyId);
    /// Past the last level, the last level's total; 0 without levels.
    int GetNeed(int level) const;

private:
    Engine::OrderedMap<int, int> _needs;
};

/// The player who lent the support member: name, rank and whether the player follows them.
class SurpportUser final : public Component {
    DESCRIBED(SurpportUser, Component);

public:
    void Ready(const std::shared_ptr<const SupportUserDto>& user);
    void SetActive(bool on);

private:
    Ref<Node> _disp;
    UITextCtrl _name;
    UITextCtrl _rank;
    Ref<Node> _rankObj;
    Ref<Node> _follow;
};

/// One member of the party on the result: an own member counts its proficiency up; the support member shows its
/// player instead.
class ResultPartyMemberModule final : public PlayModuleCtrlObjectBase {
    DESCRIBED(ResultPartyMemberModule, PlayModuleCtrlObjectBase);

public:
    void Ready(const ResultCharacterDto& member, std::optional<UserExpDto> proficiency);
    void ReadySupport(const ResultCharacterDto& member, const std::shared_ptr<const SupportUserDto>& user);
    void Play(float delay = 0) override;
    bool IsPlaying() const override { return static_cast<bool>(Thread); }
    void Skip();
    void Dispose();
    void CloseRankUp();
    void FindProficiencyRank(ExpBorder& border) const;

    DispRankUp RankUp;
    ProficiencyInfo InfoProfic;
    RoutineHandle Thread;

private:
    void SetCharacter(const ResultCharacterDto& member);
    Routine Proc();

    Ref<UIUserExpObj> _proficiency;
    Ref<UICharaIcon> _icon;
    UITextCtrl _name;
    Ref<SurpportUser> _surpport;
    Ref<ProficiencyRankUpWindow> _rankupWindow;
};

/// The party page: one slot for each member.
class ResultPartyModule final : public ResultModule {
    DESCRIBED(ResultPartyModule, ResultModule);

public:
    bool Valid() const override { return _valid; }
    void Ready(const std::shared_ptr<const IResultDto>& data) override;
    void Skip() override;
    void Dispose() override;
    Routine Open() override;
    void Close() override;

    const std::vector<Ref<ResultPartyMemberModule>>& Members() const { return _members; }

private:
    std::vector<Ref<ResultPartyMemberModule>> _members;
    Ref<AnimatorCtrl> _animator;
    std::vector<Ref<ResultPartyMemberModule>> _readied;
    bool _valid = false;
    int _count = 0;
};

} // namespace Tamsel::Battle::Presentation
