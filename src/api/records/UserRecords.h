/*
 * Carries what the server tells about the player's account, such as status, possessions, parties,
 * login and profile, plus the requests that change name and profile. Answers that build on
 * BaseResponse use DERIVED_RECORD; the others stand alone, so code written for BaseResponse does
 * not accept them. Owned characters, equipment and dresses reuse the types from SharedRecords.
 * Party data forms a chain in which MachinaChangePartyResponse extends UserPartyDataResponse, so
 * the latter has to be declared first.
 */
#pragma once

#include "api/records/SharedRecords.h"
#include "engine/reflect/Record.h"
#include "masterdata/dto/CharacterDtos.h"
#include "masterdata/dto/UserDtos.h"
#include "masterdata/enums/MissionEnumsFwd.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Tamsel {

/// The answer of "api/user/status".
struct UserStatusResponse {
    int UserExp = 0;
    int FreeGem = 0;
    int ChargesGem = 0;
    int FollowerNum = 0;
    // Needs an int64_t wherever it is copied; PlayerId in UserProfileResponse is an int.
    int64_t TamselUserId = 0;
    // Tops out at 32767, the limit of int16_t.
    int16_t UserLevel = 0;
    int16_t EquipItemLimit = 0;
    Engine::Nullable<std::string> Name;
    Engine::Nullable<std::string> Friendcode;
    Engine::Nullable<std::string> UserComment;

    RECORD(UserStatusResponse, UserExp, FreeGem, ChargesGem, FollowerNum, TamselUserId, UserLevel, EquipItemLimit, Name,
           Friendcode, UserComment);
};

/// The answer of "api/user/charaandequip".
struct UserCharacterResponse {
    int SupportCharacterId = 0;
    int FavoriteCharacterId = 0;
    Engine::Nullable<std::vector<UserPCDataResponse>> PCs;
    Engine::Nullable<std::vector<UserEquipItemDataResponse>> Equips;
    // Dresses and proficiencies are separate lists whose entries carry a CharacterId, so matching
    // them to PCs means a lookup by UserPCDataResponse::CharaID.
    Engine::Nullable<std::vector<UserDressResponse>> Dresses;
    Engine::Nullable<std::vector<ProficiencyResponse>> Proficiencys;

    RECORD(UserCharacterResponse, SupportCharacterId, FavoriteCharacterId, PCs, Equips, Dresses, Proficiencys);
};

/// One party.
struct UserPartyDataResponse : BaseResponse {
    Engine::Nullable<std::vector<int>> Members;
    int MachinaId = 0;

    DERIVED_RECORD(UserPartyDataResponse, BaseResponse, Members, MachinaId);
};

/// The answer of "api/party/data".
struct UserPartyResponse {
    uint8_t PartyLimit = 0;
    // UserPartyDataResponse declares no party index, so keep the list order when copying.
    Engine::Nullable<std::vector<UserPartyDataResponse>> Partys;

    RECORD(UserPartyResponse, PartyLimit, Partys);
};

/// One party of the machina change answer, with its index.
struct MachinaChangePartyResponse : UserPartyDataResponse {
    int PartyIndex = 0;

    // Names UserPartyDataResponse as the base, not BaseResponse; Members and MachinaId come
    // through it.
    DERIVED_RECORD(MachinaChangePartyResponse, UserPartyDataResponse, PartyIndex);
};

/// The answer of GetTutorialStatus.
struct UserTutorialStatusResponse {
    // Null by default, so test it before reading the status.
    std::shared_ptr<UserTutorialStatusDto> TutorialStatus;

    RECORD(UserTutorialStatusResponse, TutorialStatus);
};

/// The answer of GetCharacterDetail.
struct UserCharaDetailResponse {
    std::shared_ptr<ItemUserCharacterDto> Character;
    Engine::Nullable<std::vector<ItemUserEquipmentDto>> Equipments;

    RECORD(UserCharaDetailResponse, Character, Equipments);
};

/// The request of GetLoginInformation.
struct LoginRequest {
    bool IsAccount = false;

    RECORD(LoginRequest, IsAccount);
};

/// One home banner of the login answer.
struct BannerResponse {
    int Order = 0;
    Engine::Nullable<std::string> Path;
    Engine::Nullable<std::string> Notes;
    Engine::Nullable<std::string> Description;
    Engine::Nullable<std::string> Materiality;
    // Stays at the enum's zero value when no destination is set.
    BannerDestinationType Destination{};

    RECORD(BannerResponse, Order, Path, Notes, Description, Materiality, Destination);
};

/// One login bonus of the login answer.
struct LoginBonusResponse {
    // Together with the next two fields this is the same key that MisisonEx::Identical compares on
    // a MissionResponse.
    int MissionId = 0;
    int MissionGroupId = 0;
    int OrderId = 0;

    RECORD(LoginBonusResponse, MissionId, MissionGroupId, OrderId);
};

/// The answer of GetLoginInformation.
struct LoginInformationResponse : BaseResponse {
    bool HasGift = false;
    int SetEmblemId = 0;
    bool HasMissionReward = false;
    int TotalDays = 0;
    // Both lists are std::optional, so no list and an empty list are different states. Check
    // has_value() before reading, as dereferencing an empty optional is undefined behaviour.
    std::optional<std::vector<BannerResponse>> Banner;
    std::optional<std::vector<LoginBonusResponse>> LoginBonus;
    bool HasPassportItem = false;

    DERIVED_RECORD(LoginInformationResponse, BaseResponse, HasGift, SetEmblemId, HasMissionReward, TotalDays, Banner,
                   LoginBonus, HasPassportItem);
};

/// The request of UpdateUserName.
struct UserNameRequest {
    Engine::Nullable<std::string> PlayerName;

    RECORD(UserNameRequest, PlayerName);
};

/// The request of UpdateUserProfile.
struct UserProfileRequest {
    Engine::Nullable<std::string> PlayerName;
    Engine::Nullable<std::string> PlayerComment;
    // Starts at 0, so a request built only to change the name also carries emblem id 0 unless the
    // current one is copied in.
    int PlayerEmblemId = 0;

    RECORD(UserProfileRequest, PlayerName, PlayerComment, PlayerEmblemId);
};

/// The answer of GetUserProfile and UpdateUserProfile.
struct UserProfileResponse : BaseResponse {
    Engine::Nullable<std::string> PlayerName;
    int PlayerId = 0;
    Engine::Nullable<std::string> Friendcode;
    int16_t UserLevel = 0;
    int UserExpPercentage = 0;
    int FollowerNum = 0;
    int FavoriteCharacterId = 0;
    // Limited to 0 to 255, as is DressId in UserDressResponse.
    uint8_t FavoriteCharacterDressId = 0;
    int SupportCharacterId = 0;
    uint8_t SupportCharacterDressId = 0;
    int TotalHP = 0;
    int CombatPower = 0;
    bool IsFollow = false;
    Engine::Nullable<std::string> ProfileComment;
    int PlayerEmblemId = 0;
    int GoldEmblemNum = 0;
    int SilverEmblemNum = 0;
    int BronzeEmblemNum = 0;
    int EventEmblemNum = 0;

    DERIVED_RECORD(UserProfileResponse, BaseResponse, PlayerName, PlayerId, Friendcode, UserLevel, UserExpPercentage,
                   FollowerNum, FavoriteCharacterId, FavoriteCharacterDressId, SupportCharacterId,
                   SupportCharacterDressId, TotalHP, CombatPower, IsFollow, ProfileComment, PlayerEmblemId,
                   GoldEmblemNum, SilverEmblemNum, BronzeEmblemNum, EventEmblemNum);
};

/// The answer of GetArchiveProgress.
struct ArchiveProgressResponse {
    Engine::Nullable<std::vector<int>> BindArchiveFlags;

    RECORD(ArchiveProgressResponse, BindArchiveFlags);
};

} // namespace Tamsel
