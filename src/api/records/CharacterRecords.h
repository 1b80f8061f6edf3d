/*
 * Declares the request and answer bodies for strengthening, dressing and selecting characters.
 * Each struct pairs its fields with a RECORD or DERIVED_RECORD list that describes them, and the
 * derived form also names the base. Requests carry ids and choices, while most answers bring back
 * the character, items or dresses to take over. Answers built on BaseResponse can carry mission
 * progress as well; PCSkillTreeResponse and SelectFavoriteResponse cannot.
 */
#pragma once

#include "api/records/OwnedItemRecords.h"
#include "api/records/SharedRecords.h"
#include "engine/reflect/Record.h"
#include "masterdata/dto/CharacterDtos.h"
#include "masterdata/skill/SkillTreeRows.h"

#include <memory>
#include <vector>

namespace Tamsel {

/// The request of PCAbilityLevelup.
struct PCAbilityLevelUpRequest {
    int CharaId = 0;
    // Null until it is set. Copies of the request share one ability object, so a change made
    // through one copy shows in the others.
    std::shared_ptr<AbilityInfoBase> Ability;

    // A field added to the struct must be added to this list too, or the description does not
    // cover it.
    RECORD(PCAbilityLevelUpRequest, CharaId, Ability);
};

/// The answer of PCAbilityLevelup.
struct PCAbilityLevelUpResponse : BaseResponse {
    int CharaId = 0;
    std::shared_ptr<AbilityInfoBase> Ability;
    Engine::Nullable<std::vector<UserItemDataResponse>> Items;

    DERIVED_RECORD(PCAbilityLevelUpResponse, BaseResponse, CharaId, Ability, Items);
};

/// The request of PCRarityBreak.
struct PCRarityBreakRequest {
    int CharaId = 0;

    RECORD(PCRarityBreakRequest, CharaId);
};

/// The answer of PCRarityBreak.
struct PCRarityBreakResponse : BaseResponse {
    // Starts null, so test it before reading the character.
    std::shared_ptr<UserPCDataResponse> PCData;
    Engine::Nullable<std::vector<UserItemDataResponse>> Items;
    Engine::Nullable<std::vector<UserDressResponse>> Dresses;

    DERIVED_RECORD(PCRarityBreakResponse, BaseResponse, PCData, Items, Dresses);
};

/// The request of SelectStanceCharacter.
struct PCStanceChangeRequest {
    int CharaId = 0;
    int StanceId = 0;

    RECORD(PCStanceChangeRequest, CharaId, StanceId);
};

/// The answer of SelectStanceCharacter.
struct CharacterStanceChangeResponse : BaseResponse {
    std::shared_ptr<UserPCDataResponse> PCData;
    std::shared_ptr<UserEquipItemDataResponse> EquipItem;

    DERIVED_RECORD(CharacterStanceChangeResponse, BaseResponse, PCData, EquipItem);
};

/// The request of PCStanceLevelup.
struct PCStanceLevelupRequest {
    int CharaId = 0;
    int StanceId = 0;
    // Sixteen bits wide, unlike the ids beside it: the largest level it can hold is 32767.
    int16_t AfterLevel = 0;

    RECORD(PCStanceLevelupRequest, CharaId, StanceId, AfterLevel);
};

/// The answer of PCStanceLevelup.
struct PCStanceLevelupResponse : BaseResponse {
    std::shared_ptr<UserPCDataResponse> PCData;
    Engine::Nullable<std::vector<UserItemDataResponse>> Items;

    DERIVED_RECORD(PCStanceLevelupResponse, BaseResponse, PCData, Items);
};

/// The request of GetSkillTree (path value).
struct SkillTreeRequest {
    // Keep this in 64 bits: narrowed to a 32-bit int like CharaId, 4294967297 would become 1.
    int64_t UniqueId = 0;

    RECORD(SkillTreeRequest, UniqueId);
};

/// The answer of GetSkillTree.
struct PCSkillTreeResponse {
    Engine::Nullable<std::vector<SkillTreeMountNodeMaster>> Mounts;
    Engine::Nullable<std::vector<int>> OpendNodeIDs;

    RECORD(PCSkillTreeResponse, Mounts, OpendNodeIDs);
};

/// The request of OpenPCSkillTree.
struct SkillTreeOpenRequest {
    int64_t UniqueId = 0;
    Engine::Nullable<std::vector<int>> OpenNodeIds;
    // Starts false, so a request has to ask for gem use explicitly.
    bool GemUse = false;

    RECORD(SkillTreeOpenRequest, UniqueId, OpenNodeIds, GemUse);
};

/// The answer of OpenPCSkillTree.
struct PCSkillTreeOpenResponse : BaseResponse {
    std::shared_ptr<UserPCDataResponse> PCData;
    Engine::Nullable<std::vector<UserItemDataResponse>> Items;
    Engine::Nullable<std::vector<int>> OpendNodeIDs;
    Engine::Nullable<std::vector<UserDressResponse>> Dresses;

    DERIVED_RECORD(PCSkillTreeOpenResponse, BaseResponse, PCData, Items, OpendNodeIDs, Dresses);
};

/// The request of SelectFavoriteCharacter.
struct SelectFavoriteRequest {
    int CharaId = 0;

    RECORD(SelectFavoriteRequest, CharaId);
};

/// The answer of SelectFavoriteCharacter.
struct SelectFavoriteResponse {
    // With no BaseResponse beneath it, this answer cannot go to code that expects one, unlike
    // SelectSupportCharacterResponse.
    int CharaId = 0;

    RECORD(SelectFavoriteResponse, CharaId);
};

/// The request of SelectSupportCharacter.
struct SelectSupportCharacterRequest {
    int CharaId = 0;

    RECORD(SelectSupportCharacterRequest, CharaId);
};

/// The answer of SelectSupportCharacter.
struct SelectSupportCharacterResponse : BaseResponse {
    int SupportCharacterId = 0;

    DERIVED_RECORD(SelectSupportCharacterResponse, BaseResponse, SupportCharacterId);
};

/// The request of SelectDressCharacter.
struct CharacterDressChangeRequest {
    // Both ids are plain ints, so the compiler does not notice if they are swapped.
    int CharaId = 0;
    int DressId = 0;

    RECORD(CharacterDressChangeRequest, CharaId, DressId);
};

} // namespace Tamsel
