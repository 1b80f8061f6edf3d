/*
 * Declares the game's server operations in one abstract class that splits into a fixed half and a
 * supplied half. The raw requests, session control and the Ex calls are pure virtual, so an
 * implementation provides them, while the typed operations are ordinary members it inherits. An
 * operation whose answer type is fixed is a plain method. One whose answer type the caller chooses
 * is a public template that wraps the callback in an AnswerReader and passes it to a private
 * overload of the same name, except GetData, which passes it straight to ExGetting. From there on
 * the request code sees only the reader, not T.
 */
#pragma once

#include "api/client/AnswerReader.h"
#include "engine/core/OrderedMap.h"
#include "masterdata/enums/ItemCategoryFwd.h"
#include "masterdata/enums/MissionEnumsFwd.h"
#include "masterdata/enums/SystemEnums.h"

namespace KestroFW {
// Named only by const reference in OnFailure, so this declaration is enough here. A failure
// handler that reads the status must include its full definition.
struct OrvaneStatus;
} // namespace KestroFW

namespace Tamsel {

// Named in a signature alone; masterdata/enums/ItemUseEnums.h has its members.
enum class EmblemRarity : int32_t;

// These records appear below only as const references or as the answer type of a callback, so the
// header needs no definitions, and a change to a record's fields does not by itself touch this
// header. Code that builds a request or reads an answer must include that record's definition.
struct ArchiveProgressResponse;
struct AutoOrganizeRequest;
struct EquipChangeRequest;
struct EquipEnhanceRequest;
struct EquipItemSellRequest;
struct EquipItemSellResponse;
struct EquipLimitBreakRequest;
struct EventMissionListResponse;
struct EventMissionRewardResponse;
// The paged answer of GetFollowUser and GetSupportUser. SelectFavoriteCharacter uses a different
// pair, SelectFavoriteRequest and SelectFavoriteResponse.
struct FavoriteResponses;
struct GachaMasterResponse;
struct GachaRateResponse;
struct GachaRequest;
struct GiftLogPageRequest;
struct GiftLogPageResponse;
struct GiftOpenBulkRequest;
struct GiftOpenRequest;
struct GiftPageRequest;
struct GiftPageResponse;
struct ItemSellRequest;
struct LoginInformationResponse;
struct LoginRequest;
struct MapResponse;
struct MediaFileManifest;
struct MissionBulkRequest;
struct MissionListResponse;
struct MissionRequest;
struct MissionRewardResponse;
struct MultiBattleResponse;
struct MultiListRequest;
struct MultiListResponse;
struct MultiQueueResponse;
struct MultiResultRequest;
struct MultiSessionResponse;
struct MultiValidationResponse;
struct OpenStageRequest;
struct PCAbilityLevelUpRequest;
struct PCRarityBreakRequest;
struct PCSkillTreeResponse;
struct PCStanceChangeRequest;
struct PCStanceLevelupRequest;
struct PartyMachinaChangeRequest;
struct PartyMemberChangeRequest;
struct PassportResponse;
struct QuestContinuityRequest;
struct QuestContinuityResponse;
struct QuestEndRequest;
struct QuestRequest;
struct QuestResponse;
struct QuestStartRequest;
struct SelectFavoriteRequest;
struct SelectFavoriteResponse;
struct SelectSupportCharacterResponse;
struct ShopBuyRequest;
// GetShopList delivers these in a std::vector. Naming that vector in a signature is fine while
// ShopInfo is incomplete, but code that reads the elements needs the full type.
struct ShopInfo;
struct ShopRequest;
struct ShopResponse;
struct SkillTreeOpenRequest;
struct SkillTreeRequest;
struct StageRequest;
struct StageResponse;
struct SupportMemberRequest;
struct SupportMemberResponse;
struct UserItemDataListResponse;
struct UserNameRequest;
struct UserPCDataResponse;
struct UserProfileRequest;
struct UserProfileResponse;
struct UserTutorialStatusResponse;

/// The game's way to its server. The typed operations say where each request goes and what its answer is read into;
/// an implementation supplies the road beneath them. A typed operation reports only success: a failure leads to the
/// retry dialog or to the current scene. Where the answer is `T`, the caller names a record of its own.
class INetworkManager {
public:
    using Headers = OrderedMap<std::string, std::string>;
    using OnBody = Action<const std::string& /*connectionId*/, const std::string& /*body*/>;
    using OnFailure = Action<const std::string& /*connectionId*/, int /*code*/, const std::string& /*message*/,
                             const KestroFW::OrvaneStatus&>;

    // Virtual so that an implementation can be deleted through a pointer to this class and still
    // run its own destructor.
    virtual ~INetworkManager() = default;

    /// The API's base address, followed by `api`.
    virtual std::string ConstructUrl(std::string_view api = {}) const = 0;
    // Takes the map by value, so the caller's own map stays as it was. The complete set is the
    // returned map, and ignoring it loses the result.
    virtual Headers CreateHttpRequestHeader(Headers headers) const = 0;
    // Static, so it needs no manager, and T is deduced from the argument.
    template <class T> static std::string Serialize(const T& obj);

    // Each gives the request id; an empty `requestId` asks for a new one.
    virtual std::string Get(const std::string& api, const std::string& query, OnBody onSucceeded, OnFailure onFailed,
                            const std::string& requestId, float timeoutSec) = 0;
    // The bytes arrive through the same OnBody callback, inside a std::string. Such a string may
    // contain zero bytes, so a handler must go by its size and not treat it as a C string.
    virtual std::string GetReturnBytes(const std::string& api, const std::string& query, OnBody onSucceeded,
                                       OnFailure onFailed, const std::string& requestId, float timeoutSec) = 0;
    // The parameter types match those of Get, but the second string is the JSON body here and the
    // query there. Swapping the strings, or the two calls, still compiles.
    virtual std::string Post(const std::string& api, const std::string& json, OnBody onSucceeded, OnFailure onFailed,
                             const std::string& requestId, float timeoutSec) = 0;
    // Takes no request id, so unlike the other three it cannot be told to reuse one; the returned
    // id is the only way to learn it.
    virtual std::string PostReturnBytes(const std::string& api, const std::string& json, OnBody onSucceeded,
                                        OnFailure onFailed, float timeoutSec) = 0;

    virtual bool IsLogined() const = 0;

    /// Logs out. `onResult` runs whether that worked or not.
    virtual void DisConnect(Action<> onResult) = 0;

    /// Shows `message`, logs out and returns to the title.
    virtual void DispReturnTitle(const std::string& message) = 0;

    /// The body is the compressed master record.
    virtual void GetMasterData(OnBody onSucceeded) = 0;

    /// A GET of any path.
    template <class T> void GetData(const std::string& command, OnAnswer<T> onSucceeded) {
        // The command becomes ExGetting's api argument unchanged, and that argument includes the
        // query. A caller with parameters therefore appends them itself, as in "path?page=2",
        // already escaped where needed.
        ExGetting(command, AnswerReader::For<T>(onSucceeded));
    }

    // Start-up
    void GetVersionCheck(Action<> onSucceeded);
    // Not virtual, like the other typed operations: a method of the same name in an implementation
    // would hide this one, and calls through INetworkManager would still come here.
    void GetMasterData_DownloadIfNeed(int64_t revision, OnAnswer<bool> onSucceeded);

    // Maps and quests
    void GetMaps(OnAnswer<MapResponse> onSucceeded);
    void GetStages(const StageRequest& request, OnAnswer<StageResponse> onSucceeded);
    // Answers with the same record as GetStages, so one handler can take both.
    void OpenStage(const OpenStageRequest& request, OnAnswer<StageResponse> onSucceeded);
    void GetQuests(const QuestRequest& request, OnAnswer<QuestResponse> onSucceeded);
    // T appears only in the callback's type. A lambda gives the compiler nothing to deduce it
    // from, so such a caller names it, as in StartQuest<MyRecord>(request, lambda).
    template <class T> void StartQuest(const QuestStartRequest& request, OnAnswer<T> onSucceeded) {
        // This reaches the private overload and does not call itself: the argument is now a
        // reader, from which the template cannot deduce a T, so only the plain overload fits.
        // Every template below that forwards to its own name relies on this.
        StartQuest(request, AnswerReader::For<T>(onSucceeded));
    }
    // Shares its request type with StartQuest but has a fixed int answer, so it needs no template.
    void StartStory(const QuestStartRequest& request, OnAnswer<int> onSucceeded);
    template <class T> void EndQuest(const QuestEndRequest& request, OnAnswer<T> onSucceeded) {
        EndQuest(request, AnswerReader::For<T>(onSucceeded));
    }
    void ContinueBattle(const QuestContinuityRequest& request, OnAnswer<QuestContinuityResponse> onSucceeded);

    // Items, parties and equipment
    void GetUserItemData(OnAnswer<UserItemDataListResponse> onSucceeded);
    // T is settled at each call, so two screens can read the same answer into different records
    // without a change here.
    template <class T> void ChangePartyMember(const PartyMemberChangeRequest& request, OnAnswer<T> onSucceeded) {
        ChangePartyMember(request, AnswerReader::For<T>(onSucceeded));
    }
    template <class T> void ChangePartyMachina(const PartyMachinaChangeRequest& request, OnAnswer<T> onSucceeded) {
        ChangePartyMachina(request, AnswerReader::For<T>(onSucceeded));
    }
    template <class T> void PartyAutoOrganize(const AutoOrganizeRequest& request, OnAnswer<T> onSucceeded) {
        PartyAutoOrganize(request, AnswerReader::For<T>(onSucceeded));
    }
    template <class T> void ChangeEquipItem(const EquipChangeRequest& request, OnAnswer<T> onSucceeded) {
        ChangeEquipItem(request, AnswerReader::For<T>(onSucceeded));
    }
    template <class T> void EquipLimitBreak(const EquipLimitBreakRequest& request, OnAnswer<T> onSucceeded) {
        EquipLimitBreak(request, AnswerReader::For<T>(onSucceeded));
    }
    template <class T> void EquipLevelup(const EquipEnhanceRequest& request, OnAnswer<T> onSucceeded) {
        EquipLevelup(request, AnswerReader::For<T>(onSucceeded));
    }
    // Sends only the item's id. There is no parameter for a wanted state, so a caller cannot ask
    // for one setting or the other.
    template <class T> void EquipSaleSetting(int64_t uniqueId, OnAnswer<T> onSucceeded) {
        EquipSaleSetting(uniqueId, AnswerReader::For<T>(onSucceeded));
    }

    // Growth
    template <class T> void PCAbilityLevelup(const PCAbilityLevelUpRequest& request, OnAnswer<T> onSucceeded) {
        PCAbilityLevelup(request, AnswerReader::For<T>(onSucceeded));
    }
    template <class T> void PCRarityBreak(const PCRarityBreakRequest& request, OnAnswer<T> onSucceeded) {
        PCRarityBreak(request, AnswerReader::For<T>(onSucceeded));
    }
    void SellEquipItem(const EquipItemSellRequest& request, OnAnswer<EquipItemSellResponse> onSucceeded);
    template <class T> void OpenPCSkillTree(const SkillTreeOpenRequest& request, OnAnswer<T> onSucceeded) {
        OpenPCSkillTree(request, AnswerReader::For<T>(onSucceeded));
    }
    void GetSkillTree(const SkillTreeRequest& request, OnAnswer<PCSkillTreeResponse> onSucceeded);

    // Gacha
    template <class T> void Gacha(const GachaRequest& request, OnAnswer<T> onSucceeded) {
        Gacha(request, AnswerReader::For<T>(onSucceeded));
    }
    void GetGachaRate(int gachaId, OnAnswer<GachaRateResponse> onSucceeded);
    void GetGachaData(OnAnswer<GachaMasterResponse> onSucceeded);
    // Takes the same request type as Gacha, so the compiler will not notice if one is called in
    // place of the other.
    template <class T> void GachaRetryDecision(const GachaRequest& request, OnAnswer<T> onSucceeded) {
        GachaRetryDecision(request, AnswerReader::For<T>(onSucceeded));
    }

    // Gifts
    void GetGiftList(const GiftPageRequest& request, OnAnswer<GiftPageResponse> onSucceeded);
    template <class T> void OpenGift(const GiftOpenRequest& request, OnAnswer<T> onSucceeded) {
        OpenGift(request, AnswerReader::For<T>(onSucceeded));
    }
    // The request type alone separates the bulk form from the single one. Pass a named request
    // object, since a bare braced list may fit both overloads.
    template <class T> void OpenGift(const GiftOpenBulkRequest& request, OnAnswer<T> onSucceeded) {
        OpenGift(request, AnswerReader::For<T>(onSucceeded));
    }
    void GetGiftCount(OnAnswer<int> onSucceeded);
    void GetGiftLogList(const GiftLogPageRequest& request, OnAnswer<GiftLogPageResponse> onSucceeded);

    // Login and support
    void GetLoginInformation(const LoginRequest& request, OnAnswer<LoginInformationResponse> onSucceeded);
    void GetSupportCharacters(const SupportMemberRequest& request, OnAnswer<SupportMemberResponse> onSucceeded);

    // Missions
    void GetEventMissionData(int eventId, OnAnswer<EventMissionListResponse> onSucceeded);
    void GetEventReward(const MissionRequest& request, OnAnswer<EventMissionRewardResponse> onSucceeded);
    // Shares its answer record with GetEventReward, so single and bulk claims can use one handler.
    // GetRegularReward and GetBulkRegularReward are paired in the same way with their own record.
    void GetBulkEventReward(const MissionBulkRequest& request, OnAnswer<EventMissionRewardResponse> onSucceeded);
    void GetMissionData(OnAnswer<MissionListResponse> onSucceeded);
    // Delivers the same record type as GetMissionData, with the mission type as the added input.
    void GetMissionTypeData(RegularMissionType type, OnAnswer<MissionListResponse> onSucceeded);
    void GetRegularReward(const MissionRequest& request, OnAnswer<MissionRewardResponse> onSucceeded);
    void GetBulkRegularReward(const MissionBulkRequest& request, OnAnswer<MissionRewardResponse> onSucceeded);

    // Shop
    void GetShopList(OnAnswer<std::vector<ShopInfo>> onSucceeded);
    void GetShopProductList(const ShopRequest& request, OnAnswer<ShopResponse> onSucceeded);
    template <class T> void BuyShopItem(const ShopBuyRequest& request, OnAnswer<T> onSucceeded) {
        BuyShopItem(request, AnswerReader::For<T>(onSucceeded));
    }

    // Profile and account
    void SelectFavoriteCharacter(const SelectFavoriteRequest& request, OnAnswer<SelectFavoriteResponse> onSucceeded);
    void SelectSupportCharacter(int charaId, OnAnswer<SelectSupportCharacterResponse> onSucceeded);
    void UpdateUserProfile(const UserProfileRequest& request, OnAnswer<UserProfileResponse> onSucceeded);
    void UpdateUserName(const UserNameRequest& request, OnAnswer<std::string> onSucceeded);
    // Looks the profile up by friend code, a string, whereas GetCharacterDetail identifies the
    // user by a numeric id.
    void GetUserProfile(const std::string& friendCode, OnAnswer<UserProfileResponse> onSucceeded);
    // Both ids are integers that convert to each other, so a swapped pair compiles. The user comes
    // first, then the character.
    template <class T> void GetCharacterDetail(int64_t userId, int charaId, OnAnswer<T> onSucceeded) {
        GetCharacterDetail(userId, charaId, AnswerReader::For<T>(onSucceeded));
    }
    void GetUserReset(OnAnswer<int> onSucceeded);
    // The answer is again a TapjoyStatus, so a caller can take the resulting state from it and
    // need not assume the value it sent.
    void UpdateUserTapjoyStatus(TapjoyStatus tapjoyStatus, OnAnswer<TapjoyStatus> onSucceeded);
    void GetUserTapjoyStatus(OnAnswer<TapjoyStatus> onSucceeded);

    // Dresses and stances
    void SelectDressCharacter(int charaId, int dressId, OnAnswer<UserPCDataResponse> onSucceeded);
    template <class T> void SelectStanceCharacter(const PCStanceChangeRequest& request, OnAnswer<T> onSucceeded) {
        SelectStanceCharacter(request, AnswerReader::For<T>(onSucceeded));
    }
    template <class T> void PCStanceLevelup(const PCStanceLevelupRequest& request, OnAnswer<T> onSucceeded) {
        PCStanceLevelup(request, AnswerReader::For<T>(onSucceeded));
    }

    // Follows
    void AddFavoriteUser(int userId, OnAnswer<bool> onSucceeded);
    void RemoveFavoriteUser(int userId, OnAnswer<bool> onSucceeded);
    void GetFollowUser(int page, OnAnswer<FavoriteResponses> onSucceeded);
    // Uses the same page parameter and answer record as GetFollowUser, so list code can serve
    // both.
    void GetSupportUser(int page, OnAnswer<FavoriteResponses> onSucceeded);

    // Items
    void UpdateUserItemRead(ItemCategory itemCategory, EmblemRarity emblemRarity, OnAnswer<bool> onSucceeded);
    template <class T> void ItemSell(const ItemSellRequest& request, OnAnswer<T> onSucceeded) {
        ItemSell(request, AnswerReader::For<T>(onSucceeded));
    }
    void GetPassportInfo(OnAnswer<PassportResponse> onSucceeded);

    // Multiplayer
    void GetMultiQueue(OnAnswer<MultiQueueResponse> onSucceeded);
    void GetMultiRoomInfo(const std::string& roomId, OnAnswer<MultiBattleResponse> onSucceeded);
    // Gives the same record as GetMultiRoomInfo, found by a numeric battle id where that one takes
    // a room id string.
    void GetMultiBattleInfo(int64_t battleId, OnAnswer<MultiBattleResponse> onSucceeded);
    void GetMultiList(const MultiListRequest& request, OnAnswer<MultiListResponse> onSucceeded);
    // Takes no request, but its answer has the type GetMultiList gives.
    void GetMultiMyList(OnAnswer<MultiListResponse> onSucceeded);
    void GetValidate(OnAnswer<MultiValidationResponse> onSucceeded);
    void GetMultiSession(OnAnswer<MultiSessionResponse> onSucceeded);
    template <class T> void GetMultiResult(const MultiResultRequest& request, OnAnswer<T> onSucceeded) {
        GetMultiResult(request, AnswerReader::For<T>(onSucceeded));
    }

    // Progress
    void GetTutorialStatus(OnAnswer<UserTutorialStatusResponse> onSucceeded);
    // This and the next two each stand for one tutorial step, so the caller passes no step value.
    // Their callback has no argument and reports only success; the status itself comes from
    // GetTutorialStatus.
    void UpdateTutorialStatusIntroBattle(Action<> onSucceeded);
    void UpdateTutorialStatusReview(Action<> onSucceeded);
    void UpdateTutorialStatusStanceView(Action<> onSucceeded);
    void GetExternalResources(OnAnswer<MediaFileManifest> onSucceeded);
    void GetArchiveProgress(OnAnswer<ArchiveProgressResponse> onSucceeded);
    // With no request, the single argument is all that tells the two overloads apart: a callback
    // selects this template, a reader the private method.
    template <class T> void SkipTutorial(OnAnswer<T> onSucceeded) { SkipTutorial(AnswerReader::For<T>(onSucceeded)); }
    void GetIsNewUser(OnAnswer<bool> onSucceeded);

protected:
    // `api` includes the query, if any.
    virtual void ExGetting(const std::string& api, AnswerReader reader) = 0;
    // There is no failure callback to pass, as failures are dealt with beneath the typed
    // operations. Choosing between this and ExPostingServerMessage also decides whether a resend
    // counts as the same request or a new one.
    virtual void ExPosting(const std::string& api, const std::string& json, AnswerReader reader) = 0;

    /// Like ExPosting, but the retry dialog names the failure and a resend is a new request.
    virtual void ExPostingServerMessage(const std::string& api, const std::string& json, AnswerReader reader) = 0;

private:
    // The private halves of the templates above. They are not templates, so each has a single body
    // whatever T its callers choose, and being private they keep outside code on the typed form. A
    // new operation with a caller-chosen answer needs both halves, with matching parameters before
    // the last.
    void StartQuest(const QuestStartRequest& request, AnswerReader reader);
    void EndQuest(const QuestEndRequest& request, AnswerReader reader);
    void ChangePartyMember(const PartyMemberChangeRequest& request, AnswerReader reader);
    void ChangePartyMachina(const PartyMachinaChangeRequest& request, AnswerReader reader);
    void PartyAutoOrganize(const AutoOrganizeRequest& request, AnswerReader reader);
    void ChangeEquipItem(const EquipChangeRequest& request, AnswerReader reader);
    void EquipLimitBreak(const EquipLimitBreakRequest& request, AnswerReader reader);
    void EquipLevelup(const EquipEnhanceRequest& request, AnswerReader reader);
    void EquipSaleSetting(int64_t uniqueId, AnswerReader reader);
    void PCAbilityLevelup(const PCAbilityLevelUpRequest& request, AnswerReader reader);
    void PCRarityBreak(const PCRarityBreakRequest& request, AnswerReader reader);
    void OpenPCSkillTree(const SkillTreeOpenRequest& request, AnswerReader reader);
    void Gacha(const GachaRequest& request, AnswerReader reader);
    void GachaRetryDecision(const GachaRequest& request, AnswerReader reader);
    void OpenGift(const GiftOpenRequest& request, AnswerReader reader);
    // Pairs with the bulk template. Each OpenGift template forwards its own request type, which
    // picks the right one of these two.
    void OpenGift(const GiftOpenBulkRequest& request, AnswerReader reader);
    void BuyShopItem(const ShopBuyRequest& request, AnswerReader reader);
    void GetCharacterDetail(int64_t userId, int charaId, AnswerReader reader);
    void SelectStanceCharacter(const PCStanceChangeRequest& request, AnswerReader reader);
    void PCStanceLevelup(const PCStanceLevelupRequest& request, AnswerReader reader);
    void ItemSell(const ItemSellRequest& request, AnswerReader reader);
    void GetMultiResult(const MultiResultRequest& request, AnswerReader reader);
    void SkipTutorial(AnswerReader reader);
};

} // namespace Tamsel
