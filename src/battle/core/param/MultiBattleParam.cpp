/*
 * Turns the multiplayer answers of the realtime API into the members, abilities and quest record
 * that a battle reads. Each constructor puts the part common to the answers into Start and notes
 * in Kind which one came, so the accessors need no case for each answer.
 */
#include "battle/core/param/MultiBattleParam.h"
#include "api/records/CurrentQuestRecords.h"

namespace Tamsel::Battle {

std::shared_ptr<const std::vector<std::shared_ptr<Party::IHaveAbility>>> MPMemberParam::Abilitys() const {
    // Null, not an empty list, stands for an answer without abilities; PartyMember::Ready tests
    // for it.
    if (!Info.HasAbilitys) {
        return nullptr;
    }
    auto abilities = std::make_shared<std::vector<std::shared_ptr<Party::IHaveAbility>>>();
    for (const Entities::AbilityInfoBase& ability : *Info.HasAbilitys) {
        abilities->push_back(std::make_shared<Ability>(ability.AbilityId, ability.Level));
    }
    return abilities;
}

MultiBattleParam::MultiBattleParam(const MultiBattleStartParam& start) : Kind(Answer::Start), Start(start) {}

// Start takes only the common part, so the room's id is saved beside it.
MultiBattleParam::MultiBattleParam(const MultiBattleCreateParam& created)
    : Kind(Answer::Create), Start(created), BattleId(created.BattleId) {}

MultiBattleParam::MultiBattleParam(const MultiBattleInterraptParam& back)
    : Kind(Answer::Interrupt), Start(back), RestOfMinute(back.RestOfMinute) {}

std::vector<Party::PartyMemberInfoPtr> MultiBattleParam::Members() const {
    std::vector<Party::PartyMemberInfoPtr> members;
    if (Start.Party) {
        for (const MPMemberInfo& member : *Start.Party) {
            members.push_back(std::make_shared<MPMemberParam>(member));
        }
    }
    return members;
}

std::shared_ptr<UserCurrentQuestDataResponse> MultiBattleParam::Quest() const {
    auto quest = std::make_shared<UserCurrentQuestDataResponse>();
    // An answer without a quest still gives a record, with its ids left as made, never null.
    if (Start.CurrentQuest) {
        quest->GroupId = Start.CurrentQuest->GroupId;
        quest->StageId = Start.CurrentQuest->StageId;
        quest->QuestId = Start.CurrentQuest->QuestId;
    }
    return quest;
}

} // namespace Tamsel::Battle
