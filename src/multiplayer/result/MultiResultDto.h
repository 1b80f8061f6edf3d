/*
 * Declares the adapters through which the result pages read a co-operative battle: one for the
 * whole result and one for a single reward box. The result keeps the response alive and serves its
 * parts from it, while the parts that such a battle does not have are answered with null, empty or
 * zero. The box adapter owns its data and can outlive the response.
 */
#pragma once

#include "battle/presentation/result/ResultData.h"
#include "masterdata/dto/ResultDtos.h"
#include "userdata/operations/Answers.h"
#include "userdata/records/OwnedRecords.h"

namespace Tamsel::Multi::Result {

/// One reward box of a co-operative battle as the result's drop icons read it.
class MultiDropDto final : public Battle::Presentation::IDipDropDto {
public:
    // Takes the box by value and moves it in, so the drop depends on no list that it came from.
    explicit MultiDropDto(MultiItemBoxDto box) : _box(std::move(box)) {}
    int ChestId() const override { return static_cast<int>(_box.BoxType); }
    int RewardType() const override { return static_cast<int>(_box.RewardType); }
    // A box without an item reads as zero pieces of a default ItemID, so neither getter needs a
    // check by its caller.
    int Num() const override { return _box.Item ? _box.Item->Num : 0; }
    ItemID Item() const override { return _box.Item ? _box.Item->Item : ItemID(); }
    // The record holds a number; anything but 0 counts as special.
    bool Special() const override { return _box.Special != 0; }

private:
    MultiItemBoxDto _box;
};

/// A co-operative battle's result as the result pages read it: experience, party, proficiency and boxes; no missions,
/// clear rewards, supporter or opened quests.
class MultiResultDto final : public Battle::Presentation::IResultDto {
public:
    // Needs a response that is not null, and the current player must already be known, since the
    // party is picked out here once and not looked up again.
    explicit MultiResultDto(std::shared_ptr<const UserMultiResultResponse> response);

    const std::shared_ptr<const UserMultiResultResponse>& Args() const { return _args; }

    std::shared_ptr<const QuestMissionDto> MissionDto() const override { return nullptr; }
    const std::vector<QuestRewardDto>& RewordDtos() const override;
    Row<RefQuestMaster> Quest() const override { return _quest; }
    std::shared_ptr<const Tamsel::UserExpDto> UserExpDto() const override;
    // Not null even when the player is not among the members; in that case the Party inside was
    // never set.
    std::shared_ptr<const ResultUserDto> PartyDto() const override { return _party; }
    std::shared_ptr<const SupportUserDto> SupportDto() const override { return nullptr; }
    std::shared_ptr<const RefResultProficiencyDto> ProficiencyDto() const override { return _proficiency; }
    std::shared_ptr<const UserMachinaExpDto> MachinaDto() const override;
    std::vector<std::shared_ptr<const Battle::Presentation::IDipDropDto>> DropDtos() const override;
    const std::vector<OpenQuestDto>& OpenQuestDtos() const override;
    bool ProgressNext() const override { return false; }
    std::vector<ItemID> GetIncreaseItems() const override { return {}; }
    int GetIncreaseRatio(const ItemID&) const override { return 0; }
    // Points into the held response, so the pointer is good only as long as this object or another
    // holder keeps that response.
    const std::vector<MultiMemberDto>* MultiMemberDtos() const override { return &_args->Members; }

    static Tamsel::UserExpDto CopyExpDto(const MultiExpDto& from);

private:
    // Must stay declared before _quest: members are initialised in the order of declaration, and
    // the quest lookup reads this one.
    std::shared_ptr<const UserMultiResultResponse> _args;
    Row<RefQuestMaster> _quest;
    // The constructor fills this object and the next; callers get them as pointers to const.
    std::shared_ptr<ResultUserDto> _party;
    std::shared_ptr<RefResultProficiencyDto> _proficiency;
};

} // namespace Tamsel::Multi::Result
