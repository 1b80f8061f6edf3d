#pragma once

#include "Prelude.h"
#include "engine/core/Property.h"
#include "masterdata/dto/MultiDtos.h"
#include "masterdata/dto/QuestDtos.h"
#include "masterdata/dto/ResultDtos.h"
#include "masterdata/item/ItemID.h"
#include "masterdata/table/Rows.h"

#include <map>
#include <memory>
#include <vector>

namespace Tamsel {
struct RefQuestMaster;
struct RefResultProficiencyDto;
struct UserQuestEndResponse;
} // namespace Tamsel

namespace Tamsel::Battle::Presentation {

/// One dropped item as a result page shows it.
class IDipDropDto {
public:
    virtual ~IDipDropDto() = default;
    /// The treasure box that presents it.
    virtual int ChestId() const = 0;
    /// The drop group; 0 for the drops of a quest.
    virtual int RewardType() const = 0;
    virtual int Num() const = 0;
    virtual ItemID Item() const = 0;
    virtual bool Special() const = 0;
};

/// What a quest result scene is opened with.
struct ResultSceneArgment {
    std::shared_ptr<UserQuestEndResponse> response;
    /// The character whose turn it was when the battle ended.
    int finalMemberId = 0;
    /// The player's current quest moved on with this clear.
    bool first = false;
    Row<RefQuestMaster> quest;

    RECORD(ResultSceneArgment, response, finalMemberId, first);
};

/// What the result pages read, whichever screen they are on.
class IResultDto {
public:
    virtual ~IResultDto() = default;
    virtual std::shared_ptr<const QuestMissionDto> MissionDto() const = 0;
    virtual const std::vector<QuestRewardDto>& RewordDtos() const = 0;
    virtual Row<RefQuestMaster> Quest() const = 0;
    virtual std::shared_ptr<const UserExpDto> UserExpDto() const = 0;
    virtual std::shared_ptr<const ResultUserDto> PartyDto() const = 0;
    virtual std::shared_ptr<const SupportUserDto> SupportDto() const = 0;
    virtual std::shared_ptr<const RefResultProficiencyDto> ProficiencyDto() const = 0;
    virtual std::shared_ptr<const UserMachinaExpDto> MachinaDto() const = 0;
    virtual std::vector<std::shared_ptr<const IDipDropDto>> DropDtos() const = 0;
    virtual const std::vector<OpenQuestDto>& OpenQuestDtos() const = 0;
    virtual bool ProgressNext() const = 0;
    virtual std::vector<ItemID> GetIncreaseItems() const = 0;
    virtual int GetIncreaseRatio(const ItemID& item) const = 0;
    /// None for a quest result.
    virtual const std::vector<MultiMemberDto>* MultiMemberDtos() const = 0;
};

/// A drop of the quest end: an enemy's drop or a clear reward.
class DropDto final : public IDipDropDto {
public:
    explicit DropDto(QuestRewardDto reward) : _reward(std::move(reward)) {}
    int ChestId() const override { return _reward.ChestId; }
    int RewardType() const override { return 0; }
    int Num() const override { return _reward.Count; }
    ItemID Item() const override { return {_reward.ItemCategory, _reward.ItemId}; }
    bool Special() const override { return _reward.Special != 0; }

private:
    QuestRewardDto _reward;
};

/// The quest result's data, over the answer of the quest end.
class ResultResponseDto final : public IResultDto {
public:
    explicit ResultResponseDto(ResultSceneArgment args);

    const ResultSceneArgment& Args() const { return _args; }

    std::shared_ptr<const QuestMissionDto> MissionDto() const override;
    const std::vector<QuestRewardDto>& RewordDtos() const override;
    Row<RefQuestMaster> Quest() const override { return _args.quest; }
    std::shared_ptr<const Tamsel::UserExpDto> UserExpDto() const override;
    std::shared_ptr<const ResultUserDto> PartyDto() const override;
    std::shared_ptr<const SupportUserDto> SupportDto() const override;
    std::shared_ptr<const RefResultProficiencyDto> ProficiencyDto() const override;
    std::shared_ptr<const UserMachinaExpDto> MachinaDto() const override;
    std::vector<std::shared_ptr<const IDipDropDto>> DropDtos() const override;
    const std::vector<OpenQuestDto>& OpenQuestDtos() const override;
    bool ProgressNext() const override { return _args.first; }
    std::vector<ItemID> GetIncreaseItems() const override;
    int GetIncreaseRatio(const ItemID& item) const override;
    const std::vector<MultiMemberDto>* MultiMemberDtos() const override { return nullptr; }

private:
    void CountIncreases();

    ResultSceneArgment _args;
    std::map<ItemID, int> IncreaseRatio;
};

ENUM(TapState, int32_t, None, WaitContents, WaitChara);
ENUM(ResultAnimType, int32_t, None, Result, Win, Lose, In, CharaIn, MissionIn, MissionCharaIn);
ENUM(FollowWindowState, int32_t, None, Loop, Out);
ENUM(ResultProcess, int32_t, None, QuestClear, ResultMain);

/// A result screen's state, each value with its change event.
class ResultData {
public:
    Engine::Property<std::shared_ptr<UserQuestEndResponse>> Response;
    Engine::Property<Presentation::TapState> TapState{Presentation::TapState::None};
    Engine::Property<float> AnimationNormalizeTime{0.0f};
    Engine::Property<Presentation::ResultAnimType> ResultAnimType{Presentation::ResultAnimType::None};
    Engine::Property<Presentation::FollowWindowState> FollowWindowState{Presentation::FollowWindowState::None};
    Engine::Property<bool> IsFollow{false};
    Engine::Property<bool> NextCheckBox{false};

    bool GetLevelUpFlg() const;
    bool GetUserLevelUpFlg() const;
    bool GetMemberLevelUpFlg() const;
    bool GetMachinaLevelUpFlg() const;
    bool DispFollowWindow() const;
    /// Ticked, later results offer no follow until the player data is made anew.
    void SetNextCheckBox(bool flag);
};

/// Whether the result offers to follow the player who lent a character: one with a friend code whom the user does not
/// follow yet, while the user has not asked for no more offers.
bool OffersFollow(const std::shared_ptr<const SupportUserDto>& support);

} // namespace Tamsel::Battle::Presentation
