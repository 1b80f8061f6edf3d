/*
 * Works out, for one owned character, what each proficiency level above the first unlocks or
 * gives. ProficiencyDetailModel picks the curve through its base class, then builds a
 * ProficiencyInfoModel for each row that qualifies. That constructor scans the quest, effect,
 * reward and voice tables in turn into one list and reverses it, so the order of the scans decides
 * the order on show. IsGet is fixed at construction and does not follow later changes to the
 * character.
 */
#include "outgame/characters/detail/proficiency/ProficiencyDetailModel.h"

#include "masterdata/MasterManager.h"
#include "masterdata/character/ProficiencyMasterItem.h"
#include "masterdata/home/HomeRows.h"
#include "masterdata/home/VoiceMasterItem.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/quest/QuestRows.h"
#include "outgame/characters/detail/parts/ProficiencyCaptions.h"
#include "userdata/models/PossessionCharacter.h"
#include "util/extensions/StringEx.h"

namespace Tamsel::CharacterDetail {
namespace {

using Captions = std::vector<std::shared_ptr<IProficiencyCaption>>;

// Runs while the base class is being initialised, before the constructor body can test the
// pointer, so a null character must be handled here. It yields curve 0.
int CurveOf(const std::shared_ptr<PossessionCharacter>& character) {
    return character ? character->Master()->ProficiencyId : 0;
}

void AddStories(Captions& captions, const ProficiencyMaster& level, int characterId) {
    const auto quests = MasterManager::Current().QuestMasterItems;
    if (!quests) {
        return;
    }
    for (const auto& quest : quests->Questes) {
        if (quest->StageId == characterId && quest->AppearValue == level.Level) {
            captions.push_back(std::make_shared<UnlockScenarioCaption>(quest));
        }
    }
}

void AddEffects(Captions& captions, const ProficiencyMaster& level, int characterId) {
    for (const auto& effect : MasterManager::Current().ProficiencyMasterItems->ProficiencyEffectMaster) {
        // Rows are linked by the level's EffectId, and several may share it. Categories other than
        // the two below add no line.
        if (effect->EffectId != level.EffectId) {
            continue;
        }
        if (effect->ProficiencyCategory == ProficiencyCategory::CharStance) {
            captions.push_back(std::make_shared<UnlockStanceCaption>(*effect, characterId));
        } else if (effect->ProficiencyCategory == ProficiencyCategory::CharSkillUp) {
            captions.push_back(std::make_shared<UnlockSkillCaption>(*effect, characterId));
        }
    }
}

void AddRewards(Captions& captions, const ProficiencyMaster& level, int characterId) {
    for (const auto& reward : MasterManager::Current().ProficiencyMasterItems->ProficiencyRewardMaster) {
        // PatternId is matched with the character id, so two characters on the same curve can have
        // different rewards at the same level.
        if (reward->Id == level.Id && reward->Level == level.Level && reward->PatternId == characterId) {
            captions.push_back(std::make_shared<RewardCaption>(reward->ItemCategory, reward->ItemId, reward->ItemNum));
        }
    }
}

bool OpensAt(HomeVoiceUnlockCondition type, const std::string& value, int level) {
    return type == HomeVoiceUnlockCondition::ProficiencyLevel && StringEx::ToInt(value) == level;
}

/// The voices are everyone's: no row names a character.
void AddVoices(Captions& captions, const ProficiencyMaster& level) {
    const auto voices = MasterManager::Current().VoiceMasterItems;
    if (!voices) {
        return;
    }
    for (const auto& voice : voices->HomeVoiceMaster) {
        // Both tests lead to a single push, so a voice that names this level in both conditions is
        // still listed once.
        if (OpensAt(voice->ConditionType1, voice->ConditionValue1, level.Level) ||
            OpensAt(voice->ConditionType2, voice->ConditionValue2, level.Level)) {
            captions.push_back(std::make_shared<VoiceCaption>(*voice));
        }
    }
}

} // namespace

ProficiencyInfoModel::ProficiencyInfoModel(Row<ProficiencyMaster> master, const PossessionCharacter& character)
    : _master(std::move(master)) {
    IsGet = character.Proficiency() && character.Proficiency()->Level() >= _master->Level;
    AddStories(Captions, *_master, character.CharacterId());
    AddEffects(Captions, *_master, character.CharacterId());
    AddRewards(Captions, *_master, character.CharacterId());
    AddVoices(Captions, *_master);
    // Stories S1 and S2 followed by reward R1 come out as R1, S2, S1.
    std::ranges::reverse(Captions);
}

ProficiencyDetailModel::ProficiencyDetailModel(std::shared_ptr<PossessionCharacter> character)
    : ProficiencyModel(CurveOf(character), 0) {
    if (!character) {
        return;
    }
    // Set even if no level qualifies: an empty list means a character without levels to show,
    // while no value means no character.
    auto& infos = _infos.emplace();
    for (const auto& level : Masters()) {
        if (level->Level > 1) {
            infos.emplace_back(level, *character);
        }
    }
}

} // namespace Tamsel::CharacterDetail
