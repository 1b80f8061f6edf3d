/*
 * Carries the quest flow between client and server: browsing maps, stages and quests, picking a
 * support character, then starting and ending a quest. The start, end and support requests name a
 * quest by the triple GroupId, StageId and QuestId. The start answer hands out QuestStartId, and
 * the end request has a field of the same name and type to send it back. Party members and support
 * candidates share MemberCharacterResponseBase and add their own fields. A new field must also be
 * named in its RECORD or DERIVED_RECORD line, since a macro sees only its arguments.
 */
#pragma once

#include "api/records/CurrentQuestRecords.h"
#include "api/records/OwnedItemRecords.h"
#include "api/records/QuestDropRecords.h"
#include "api/records/SharedRecords.h"
#include "engine/reflect/Record.h"
#include "masterdata/dto/BattleDtos.h"
#include "masterdata/dto/ItemDtos.h"
#include "masterdata/dto/QuestDtos.h"
#include "masterdata/dto/ResultDtos.h"
#include "masterdata/enums/ItemCategoryFwd.h"
#include "masterdata/enums/QuestEnumsFwd.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel {

/// The request of GetMaps (not sent).
struct MapRequest {
    // Has no fields, so the list holds only the type name.
    RECORD(MapRequest);
};

/// The answer of GetMaps.
struct MapResponse {
    Engine::Nullable<std::vector<MapDto>> Maps;

    RECORD(MapResponse, Maps);
};

/// The request of GetStages (its group goes into the path).
struct StageRequest {
    int GroupId = 0;

    RECORD(StageRequest, GroupId);
};

/// The answer of GetStages and OpenStage.
struct StageResponse {
    Engine::Nullable<std::vector<StageDto>> Stages;
    // Carries item counts next to the stages, so a caller can refresh both from one answer.
    Engine::Nullable<std::vector<UserItemDataResponse>> Items;

    RECORD(StageResponse, Stages, Items);
};

/// The request of OpenStage.
struct OpenStageRequest {
    int GroupId = 0;
    int StageId = 0;

    RECORD(OpenStageRequest, GroupId, StageId);
};

/// The request of GetQuests (path values).
struct QuestRequest {
    int GroupId = 0;
    int StageId = 0;

    RECORD(QuestRequest, GroupId, StageId);
};

/// The answer of GetQuests.
struct QuestResponse {
    Engine::Nullable<std::vector<QuestDto>> Quests;

    RECORD(QuestResponse, Quests);
};

/// The support character chosen for a quest.
struct UseSupport {
    // Is 64 bits wide, while PartyMemberData and UserListResponse hold their UserId as int, so
    // copying between them changes the width.
    int64_t UserId = 0;
    int CharaId = 0;

    RECORD(UseSupport, UserId, CharaId);
};

/// The request of StartQuest; also the path values of StartStory.
struct QuestStartRequest {
    int GroupId = 0;
    int StageId = 0;
    int QuestId = 0;
    // Holds 0 to 255, so a party number of 256 would be stored as 0.
    uint8_t PartyNo = 0;
    // Null unless a support character is set.
    std::shared_ptr<UseSupport> Support;

    RECORD(QuestStartRequest, GroupId, StageId, QuestId, PartyNo, Support);
};

/// One party member of the quest start answer.
struct PartyMemberData : MemberCharacterResponseBase {
    // Is a separate field from the base's OwnerUserId; setting one leaves the other unchanged.
    int UserId = 0;
    int InPartyIndex = 0;
    int EquipId = 0;
    int UserRank = 0;
    int GroupMachinaId = 0;
    int GroupMachinaExp = 0;

    // Names the direct base first and then only the fields declared here; the base lists its own.
    DERIVED_RECORD(PartyMemberData, MemberCharacterResponseBase, UserId, InPartyIndex, EquipId, UserRank,
                   GroupMachinaId, GroupMachinaExp);
};

/// The answer of StartQuest.
struct QuestStartResponse {
    Engine::Nullable<std::string> QuestStartId;
    Engine::Nullable<std::vector<PartyMemberData>> Party;
    Engine::Nullable<std::vector<Dropper>> Droppers;
    std::shared_ptr<QuestMissionDto> Missions;
    Engine::Nullable<std::vector<UserItemDataResponse>> Items;
    int TeamSkillId = 0;
    int TeamSkillNeeds = 0;

    RECORD(QuestStartResponse, QuestStartId, Party, Droppers, Missions, Items, TeamSkillId, TeamSkillNeeds);
};

/// The request of EndQuest.
struct QuestEndRequest {
    int GroupId = 0;
    int StageId = 0;
    int QuestId = 0;
    bool SkipFlag = false;
    // The braces give the enum its zero value instead of an indeterminate one.
    ProgressStatus Status{};
    std::shared_ptr<BattleRecordDto> BattleRecord;
    Engine::Nullable<std::string> QuestStartId;

    RECORD(QuestEndRequest, GroupId, StageId, QuestId, SkipFlag, Status, BattleRecord, QuestStartId);
};

/// The answer of EndQuest.
struct QuestEndResponse : BaseResponse {
    bool ShouldShowStance = false;
    Engine::Nullable<std::vector<QuestRewardDto>> QuestRewardDtos;
    // The type is written with its namespace because the member has the same name; inside the
    // struct the bare name would clash with the member.
    std::shared_ptr<Tamsel::QuestMissionDto> QuestMissionDto;
    Engine::Nullable<std::vector<UserItemDataResponse>> Items;
    Engine::Nullable<std::vector<UserPCDataResponse>> PCAdd;
    Engine::Nullable<std::vector<UserDressResponse>> AddUserDresses;
    Engine::Nullable<std::vector<UserEquipItemDataResponse>> AddEquips;
    Engine::Nullable<std::vector<UserGroupMachinaResponse>> AddGroupMachinas;
    // This pointer and those below are null until set, so test each one separately before reading
    // it.
    std::shared_ptr<UserCurrentQuestDataResponse> CurrentQuest;
    std::shared_ptr<UserExpDto> UserExp;
    std::shared_ptr<UserMachinaExpDto> MachinaExp;
    std::shared_ptr<ResultProficiencyDto> Proficiency;
    std::shared_ptr<ResultUserDto> ResultUser;
    std::shared_ptr<SupportUserDto> SupportUser;
    Engine::Nullable<std::vector<OpenQuestDto>> OpenQuestDtos;

    DERIVED_RECORD(QuestEndResponse, BaseResponse, ShouldShowStance, QuestRewardDtos, QuestMissionDto, Items, PCAdd,
                   AddUserDresses, AddEquips, AddGroupMachinas, CurrentQuest, UserExp, MachinaExp, Proficiency,
                   ResultUser, SupportUser, OpenQuestDtos);
};

/// The request of ContinueBattle.
struct QuestContinuityRequest {
    RECORD(QuestContinuityRequest);
};

/// The answer of ContinueBattle.
struct QuestContinuityResponse {
    // Uses ItemUserDto, where the item lists of the stage, start and end answers use
    // UserItemDataResponse, so the two need separate handling.
    Engine::Nullable<std::vector<ItemUserDto>> UserItems;

    RECORD(QuestContinuityResponse, UserItems);
};

/// The answer of SkipTutorial.
struct TutorialSkipResponse {
    // The fields match those of QuestEndResponse in name and type, but this type does not derive
    // from BaseResponse and cannot be passed where that base is expected.
    Engine::Nullable<std::vector<QuestRewardDto>> QuestRewardDtos;
    Engine::Nullable<std::vector<UserItemDataResponse>> Items;
    Engine::Nullable<std::vector<UserPCDataResponse>> PCAdd;
    Engine::Nullable<std::vector<UserDressResponse>> AddUserDresses;
    Engine::Nullable<std::vector<UserEquipItemDataResponse>> AddEquips;
    Engine::Nullable<std::vector<UserGroupMachinaResponse>> AddGroupMachinas;
    std::shared_ptr<UserCurrentQuestDataResponse> CurrentQuest;

    RECORD(TutorialSkipResponse, QuestRewardDtos, Items, PCAdd, AddUserDresses, AddEquips, AddGroupMachinas,
           CurrentQuest);
};

/// The request of GetSupportCharacters (path values).
struct SupportMemberRequest {
    int GroupId = 0;
    int StageId = 0;
    int QuestId = 0;

    RECORD(SupportMemberRequest, GroupId, StageId, QuestId);
};

/// One support candidate.
struct SupportMemberData : MemberCharacterResponseBase {
    int EquipId = 0;
    bool Follow = false;
    int UserRank = 0;

    DERIVED_RECORD(SupportMemberData, MemberCharacterResponseBase, EquipId, Follow, UserRank);
};

/// The answer of GetSupportCharacters.
struct SupportMemberResponse {
    Engine::Nullable<std::vector<SupportMemberData>> Supports;

    RECORD(SupportMemberResponse, Supports);
};

} // namespace Tamsel
