/*
 * Adapts the answer of a co-operative battle to the interface that the result pages read. The
 * constructor looks up the quest and builds the party and the proficiency once; experience,
 * machina and drops are converted anew at each call. All of them draw on the response held in
 * _args, which has to be there from the start.
 */
#include "multiplayer/result/MultiResultDto.h"

#include "masterdata/quest/QuestMasterItemEx.h"
#include "userdata/UserStatus.h"

namespace Tamsel::Multi::Result {

// The response must not be null, as the quest lookup reads through _args at once.
MultiResultDto::MultiResultDto(std::shared_ptr<const UserMultiResultResponse> response)
    : _args(std::move(response)), _quest(QuestMasterItemEx::Find(_args->GroupId, _args->StageId, _args->QuestId)),
      _party(std::make_shared<ResultUserDto>()), _proficiency(std::make_shared<RefResultProficiencyDto>()) {
    const std::shared_ptr<UserStatus> player = UserStatus::Current();
    const int own = player ? player->UserId : 0;
    // Without a current player the search runs for id 0.
    const auto member = std::ranges::find(_args->Members, own, &MultiMemberDto::UserId);
    // Without the player among the members there is no party, which the pages count as none at all.
    if (member != _args->Members.end()) {
        std::vector<ResultCharacterDto> party;
        for (const MultiCharacterDto& character : member->Party) {
            party.push_back({own, character.CharaId, character.DressId, character.Level, character.Rarity});
        }
        _party->Party = std::move(party);
    }
    if (_args->Proficiency) {
        // When the answer has no proficiency, the object still exists with nothing copied into it,
        // so a reader must look at its entries and not at the pointer.
        for (const auto& [character, exp] : _args->Proficiency->Party) {
            _proficiency->Party[character] = CopyExpDto(exp);
        }
    }
}

// The values go in by position: next, after, before, then the after and before ratios. Experience
// values swapped among themselves would still compile and make a gauge run wrongly.
Tamsel::UserExpDto MultiResultDto::CopyExpDto(const MultiExpDto& from) {
    return {from.NextExp, from.AfterExp, from.BeforeExp, from.AfterRatio, from.BeforeRatio};
}

const std::vector<QuestRewardDto>& MultiResultDto::RewordDtos() const {
    // The interface returns a reference, so the empty list has to outlive the call; a local one
    // would dangle.
    static const std::vector<QuestRewardDto> none;
    return none;
}

std::shared_ptr<const Tamsel::UserExpDto> MultiResultDto::UserExpDto() const {
    return _args->UserExp ? std::make_shared<Tamsel::UserExpDto>(CopyExpDto(*_args->UserExp)) : nullptr;
}

// A result without machina experience gives none, which the machina page already leaves out.
std::shared_ptr<const UserMachinaExpDto> MultiResultDto::MachinaDto() const {
    if (!_args->MachinaExp) {
        return nullptr;
    }
    auto machina = std::make_shared<UserMachinaExpDto>();
    // Assigns the shared base part only; the machina's own id is not part of it and follows
    // separately.
    static_cast<Tamsel::UserExpDto&>(*machina) = CopyExpDto(*_args->MachinaExp);
    machina->GroupMachinaId = _args->MachinaExp->GroupMachinaId;
    return machina;
}

std::vector<std::shared_ptr<const Battle::Presentation::IDipDropDto>> MultiResultDto::DropDtos() const {
    std::vector<std::shared_ptr<const Battle::Presentation::IDipDropDto>> drops;
    for (const MultiItemBoxDto& box : _args->ItemBoxes) {
        // A box without an item gives no drop, so the result may be shorter than ItemBoxes: three
        // boxes with one of them empty give two drops.
        if (box.Item) {
            drops.push_back(std::make_shared<MultiDropDto>(box));
        }
    }
    return drops;
}

const std::vector<OpenQuestDto>& MultiResultDto::OpenQuestDtos() const {
    static const std::vector<OpenQuestDto> none;
    return none;
}

} // namespace Tamsel::Multi::Result
