/*
 * Reads the answer of a quest end for the result pages. ResultResponseDto serves its parts from
 * the scene's arguments and sums the event bonuses once, in its constructor; ResultData answers
 * questions about level rises and the follow offer from its Response property at each call. Both
 * treat a missing answer as nothing to show. The follow offer also depends on a flag in the user's
 * temporary data, which SetNextCheckBox writes and OffersFollow reads.
 */
#include "battle/presentation/result/ResultData.h"

#include "masterdata/MasterManager.h"
#include "masterdata/dto/ExpGauge.h"
#include "masterdata/enums/QuestEnums.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/quest/QuestRows.h"
#include "userdata/UserKeptChoices.h"
#include "userdata/operations/Answers.h"

namespace Tamsel::Battle::Presentation {

namespace {

// The accessors return references, so the empty lists must outlive the call; a local one would
// dangle.
const std::vector<QuestRewardDto> NoRewards;
const std::vector<OpenQuestDto> NoOpenQuests;

} // namespace

// The arguments must be in place first, because the count reads the quest and the party from them.
ResultResponseDto::ResultResponseDto(ResultSceneArgment args) : _args(std::move(args)) {
    CountIncreases();
}

// Adds a row's rate once for each party member who is its character. If two members match rows of
// 20 and 30 for the same item, its ratio is 50. Without quest tables, quest or party the map stays
// empty.
void ResultResponseDto::CountIncreases() {
    const auto quests = MasterManager::Current().QuestMasterItems;
    const auto party = PartyDto();
    if (!quests || !_args.quest || !party) {
        return;
    }
    for (const auto& row : quests->EventIncreaseMaster) {
        if (row->GroupId != _args.quest->GroupId) {
            continue;
        }
        const ItemID item(row->ItemCategory, row->ItemId);
        for (const ResultCharacterDto& member : party->Party) {
            if (member.CharacterId == row->CharacterId) {
                IncreaseRatio[item] += row->Rate;
            }
        }
    }
}

std::shared_ptr<const QuestMissionDto> ResultResponseDto::MissionDto() const {
    return _args.response ? _args.response->QuestMissionDto : nullptr;
}

const std::vector<QuestRewardDto>& ResultResponseDto::RewordDtos() const {
    return _args.response ? _args.response->QuestRewardDtos : NoRewards;
}

std::shared_ptr<const UserExpDto> ResultResponseDto::UserExpDto() const {
    return _args.response ? _args.response->UserExp : nullptr;
}

std::shared_ptr<const ResultUserDto> ResultResponseDto::PartyDto() const {
    return _args.response ? _args.response->ResultUser : nullptr;
}

std::shared_ptr<const SupportUserDto> ResultResponseDto::SupportDto() const {
    return _args.response ? _args.response->SupportUser : nullptr;
}

std::shared_ptr<const RefResultProficiencyDto> ResultResponseDto::ProficiencyDto() const {
    return _args.response ? _args.response->Proficiency : nullptr;
}

std::shared_ptr<const UserMachinaExpDto> ResultResponseDto::MachinaDto() const {
    return _args.response ? _args.response->MachinaExp : nullptr;
}

// Keeps enemy drops and clear rewards in the answer's order and leaves out other reward types.
// Each call builds new objects, each with its own copy of the reward.
std::vector<std::shared_ptr<const IDipDropDto>> ResultResponseDto::DropDtos() const {
    std::vector<std::shared_ptr<const IDipDropDto>> drops;
    for (const QuestRewardDto& reward : RewordDtos()) {
        if (reward.QuestRewardType == QuestRewardType::EnemyDrop || reward.QuestRewardType == QuestRewardType::Clear) {
            drops.push_back(std::make_shared<DropDto>(reward));
        }
    }
    return drops;
}

const std::vector<OpenQuestDto>& ResultResponseDto::OpenQuestDtos() const {
    return _args.response ? _args.response->OpenQuestDtos : NoOpenQuests;
}

// Each item comes once, in the map's key order, however many rows added to it.
std::vector<ItemID> ResultResponseDto::GetIncreaseItems() const {
    std::vector<ItemID> items;
    for (const auto& [item, rate] : IncreaseRatio) {
        items.push_back(item);
    }
    return items;
}

int ResultResponseDto::GetIncreaseRatio(const ItemID& item) const {
    // Looked up with find, since operator[] would insert an entry and cannot be used in a const
    // method; an item without a bonus gives 0.
    const auto found = IncreaseRatio.find(item);
    return found == IncreaseRatio.end() ? 0 : found->second;
}

bool ResultData::GetLevelUpFlg() const {
    return GetUserLevelUpFlg() || GetMemberLevelUpFlg() || GetMachinaLevelUpFlg();
}

bool ResultData::GetUserLevelUpFlg() const {
    const auto& response = Response.Value();
    return response && response->UserExp && RoseALevel(*response->UserExp);
}

bool ResultData::GetMachinaLevelUpFlg() const {
    const auto& response = Response.Value();
    return response && response->MachinaExp && RoseALevel(*response->MachinaExp);
}

// One member who rose is enough, and the search stops there.
bool ResultData::GetMemberLevelUpFlg() const {
    const auto& response = Response.Value();
    if (!response || !response->Proficiency) {
        return false;
    }
    for (const auto& [id, exp] : response->Proficiency->Party) {
        if (RoseALevel(exp)) {
            return true;
        }
    }
    return false;
}

// Without current user data there is no offer, as the user's wish cannot be read.
bool OffersFollow(const std::shared_ptr<const SupportUserDto>& support) {
    const auto user = UserKeptChoices::Current();
    return support && !support->FriendCode.empty() && !support->IsFollow && user &&
           user->TempData().DispResultFollowWindow;
}

// Worked out anew at each call, so it turns false as soon as SetNextCheckBox(true) has stored the
// wish.
bool ResultData::DispFollowWindow() const {
    const auto& response = Response.Value();
    return response && OffersFollow(response->SupportUser);
}

void ResultData::SetNextCheckBox(bool flag) {
    NextCheckBox.SetValue(flag);
    if (const auto user = UserKeptChoices::Current()) {
        // The stored flag is the opposite of the box: ticking stores false and unticking stores
        // true, which allows offers again. Without user data only the property changes.
        user->TempData().DispResultFollowWindow = !flag;
    }
}

} // namespace Tamsel::Battle::Presentation
