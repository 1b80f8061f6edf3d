/*
 * Turns the game's typed requests into an endpoint, a body and an AnswerReader, and hands them to
 * ExGetting, ExPosting or, for the user reset, ExPostingServerMessage. What a get needs goes into
 * the path or the query, while a post usually carries its record as JSON. Methods with an OnAnswer
 * parameter fix the answer's type here. Those that take an AnswerReader leave it to the caller,
 * who must choose the type that the endpoint returns.
 */
#include "api/client/INetworkManager.h"

#include "api/records/CharacterRecords.h"
#include "api/records/EquipmentRecords.h"
#include "api/records/FollowRecords.h"
#include "api/records/GachaRecords.h"
#include "api/records/GiftRecords.h"
#include "api/records/MediaRecords.h"
#include "api/records/MissionRecords.h"
#include "api/records/MultiRecords.h"
#include "api/records/PartyRecords.h"
#include "api/records/QuestRecords.h"
#include "api/records/ShopRecords.h"
#include "api/records/UserRecords.h"
#include "engine/codec/Json.h"
#include "engine/format/Format.h"
#include "masterdata/EndPoint.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/enums/ItemUseEnums.h"
#include "masterdata/enums/MissionEnums.h"
#include "masterdata/enums/PanelEnums.h"
#include "platform/net/Url.h"

namespace Tamsel {

// Defined in this source file, so a type gets an instance only if something here serializes it.
// The record headers above supply the complete types for that.
template <class T> std::string INetworkManager::Serialize(const T& obj) {
    return Json::Write(obj);
}

namespace {

// A post without a record still sends valid JSON, either this null or the empty text below.
constexpr char NullBody[] = "null";
// The raw string holds two quote characters, which is an empty text in JSON and not an empty body.
constexpr char EmptyTextBody[] = R"("")";

// Appends the values from left to right, each after a slash: 3 and 12 add /3/12. Their order
// therefore has to match the endpoint's. Nothing is escaped, so this is for ids, pages and
// enumerations; free text belongs in QueryOf.
template <class... Values> std::string PathOf(std::string path, const Values&... values) {
    ((path += "/" + ToString(values)), ...);
    return path;
}

// The result starts with a question mark, so it goes last and only once: battleId and 42 give
// ?battleId=42. Escaping keeps a character such as & inside the value from starting another
// parameter.
std::string QueryOf(std::string_view name, const FormatArgument& value) {
    return fmt::format("?{}={}", name, Platform::Url::Escape(ToString(value)));
}

} // namespace

// The answer must still parse as a number, though the caller learns only that it came.
void INetworkManager::GetVersionCheck(Action<> onSucceeded) {
    ExGetting(EndPoint::GetVersionCheck, AnswerReader::Ignoring<int>(onSucceeded));
}

// Downloads nothing itself: it sends the revision, so that 57 ends the path with /57, and hands
// over the server's yes or no. Acting on it is up to the caller.
void INetworkManager::GetMasterData_DownloadIfNeed(int64_t revision, OnAnswer<bool> onSucceeded) {
    ExGetting(PathOf(EndPoint::IsDirtyDefinitionFile, revision), AnswerReader::For<bool>(onSucceeded));
}

// The answer is a pointer, null when the server sent nothing, so the caller has to test it. This
// holds for the other records below too.
void INetworkManager::GetMaps(OnAnswer<MapResponse> onSucceeded) {
    ExGetting(EndPoint::GetMap, AnswerReader::For<MapResponse>(onSucceeded));
}

// Of the request, only GroupId reaches the server.
void INetworkManager::GetStages(const StageRequest& request, OnAnswer<StageResponse> onSucceeded) {
    ExGetting(PathOf(EndPoint::GetStage, request.GroupId), AnswerReader::For<StageResponse>(onSucceeded));
}

// The answer has the same type as that of GetStages, so one action can take in both.
void INetworkManager::OpenStage(const OpenStageRequest& request, OnAnswer<StageResponse> onSucceeded) {
    ExPosting(EndPoint::OpenStage, Serialize(request), AnswerReader::For<StageResponse>(onSucceeded));
}

// The group comes before the stage: group 3 and stage 12 add /3/12.
void INetworkManager::GetQuests(const QuestRequest& request, OnAnswer<QuestResponse> onSucceeded) {
    ExGetting(PathOf(EndPoint::GetQuest, request.GroupId, request.StageId),
              AnswerReader::For<QuestResponse>(onSucceeded));
}

void INetworkManager::StartQuest(const QuestStartRequest& request, AnswerReader reader) {
    // An endpoint's name does not tell the verb: this one begins with Get and is posted, as are
    // many below.
    ExPosting(EndPoint::GetQuestStart, Serialize(request), reader);
}

// Takes the same record as StartQuest but sends only three of its ids, in the path of a get: group
// 3, stage 12 and quest 5 add /3/12/5. The answer is a plain number and not a pointer.
void INetworkManager::StartStory(const QuestStartRequest& request, OnAnswer<int> onSucceeded) {
    ExGetting(PathOf(EndPoint::VerifyStory, request.GroupId, request.StageId, request.QuestId),
              AnswerReader::For<int>(onSucceeded));
}

// The caller's reader settles the answer's type, so a change to the end record has to be made
// where the reader is built as well.
void INetworkManager::EndQuest(const QuestEndRequest& request, AnswerReader reader) {
    ExPosting(EndPoint::GetQuestEnd, Serialize(request), reader);
}

void INetworkManager::ContinueBattle(const QuestContinuityRequest& request,
                                     OnAnswer<QuestContinuityResponse> onSucceeded) {
    ExPosting(EndPoint::GetBattle, Serialize(request), AnswerReader::For<QuestContinuityResponse>(onSucceeded));
}

void INetworkManager::GetUserItemData(OnAnswer<UserItemDataListResponse> onSucceeded) {
    ExGetting(EndPoint::GetUserItemData, AnswerReader::For<UserItemDataListResponse>(onSucceeded));
}

// The party changes, this one and the two below, differ in record and endpoint; none of them looks
// at the answer, which goes straight to the caller's reader.
void INetworkManager::ChangePartyMember(const PartyMemberChangeRequest& request, AnswerReader reader) {
    ExPosting(EndPoint::GetPartyChange, Serialize(request), reader);
}

void INetworkManager::ChangePartyMachina(const PartyMachinaChangeRequest& request, AnswerReader reader) {
    ExPosting(EndPoint::GetPartyMachinaChange, Serialize(request), reader);
}

void INetworkManager::PartyAutoOrganize(const AutoOrganizeRequest& request, AnswerReader reader) {
    ExPosting(EndPoint::GetPartyAutoOrganize, Serialize(request), reader);
}

void INetworkManager::ChangeEquipItem(const EquipChangeRequest& request, AnswerReader reader) {
    ExPosting(EndPoint::GetEquipChange, Serialize(request), reader);
}

void INetworkManager::EquipLimitBreak(const EquipLimitBreakRequest& request, AnswerReader reader) {
    ExPosting(EndPoint::GetEquipLimitBreak, Serialize(request), reader);
}

void INetworkManager::EquipLevelup(const EquipEnhanceRequest& request, AnswerReader reader) {
    ExPosting(EndPoint::GetEquipLevelup, Serialize(request), reader);
}

// The bare id is wrapped in a record, so the body is that record's JSON and not a lone number.
void INetworkManager::EquipSaleSetting(int64_t uniqueId, AnswerReader reader) {
    ExPosting(EndPoint::EquipSaleSetting, Serialize(EquipSaleSettingRequest{uniqueId}), reader);
}

void INetworkManager::PCAbilityLevelup(const PCAbilityLevelUpRequest& request, AnswerReader reader) {
    ExPosting(EndPoint::GetPCAbilityLevelup, Serialize(request), reader);
}

void INetworkManager::PCRarityBreak(const PCRarityBreakRequest& request, AnswerReader reader) {
    ExPosting(EndPoint::GetPCRarityBreak, Serialize(request), reader);
}

// Fixes its answer's type, unlike ItemSell, which leaves it to the caller's reader.
void INetworkManager::SellEquipItem(const EquipItemSellRequest& request, OnAnswer<EquipItemSellResponse> onSucceeded) {
    ExPosting(EndPoint::GetEquipItemSell, Serialize(request), AnswerReader::For<EquipItemSellResponse>(onSucceeded));
}

void INetworkManager::OpenPCSkillTree(const SkillTreeOpenRequest& request, AnswerReader reader) {
    ExPosting(EndPoint::GetPCSkillOpen, Serialize(request), reader);
}

// Only UniqueId is sent, as the last part of the path.
void INetworkManager::GetSkillTree(const SkillTreeRequest& request, OnAnswer<PCSkillTreeResponse> onSucceeded) {
    ExGetting(PathOf(EndPoint::GetSkillTree, request.UniqueId), AnswerReader::For<PCSkillTreeResponse>(onSucceeded));
}

// Shares its record type with GachaRetryDecision; the endpoint is what tells a draw from the
// decision on a retry.
void INetworkManager::Gacha(const GachaRequest& request, AnswerReader reader) {
    ExPosting(EndPoint::GetGachaExec, Serialize(request), reader);
}

// The id stands in the path, so each call asks for the rates of one gacha.
void INetworkManager::GetGachaRate(int gachaId, OnAnswer<GachaRateResponse> onSucceeded) {
    ExGetting(PathOf(EndPoint::GetGachaRate, gachaId), AnswerReader::For<GachaRateResponse>(onSucceeded));
}

void INetworkManager::GetGachaData(OnAnswer<GachaMasterResponse> onSucceeded) {
    ExGetting(EndPoint::GetGachaData, AnswerReader::For<GachaMasterResponse>(onSucceeded));
}

void INetworkManager::GachaRetryDecision(const GachaRequest& request, AnswerReader reader) {
    ExPosting(EndPoint::GachaRetryDecision, Serialize(request), reader);
}

// Fetches one page per call; page 2 ends the path with /2. Going on to the next page is the
// caller's task.
void INetworkManager::GetGiftList(const GiftPageRequest& request, OnAnswer<GiftPageResponse> onSucceeded) {
    ExGetting(PathOf(EndPoint::GetGiftPageList, request.Page), AnswerReader::For<GiftPageResponse>(onSucceeded));
}

void INetworkManager::OpenGift(const GiftOpenRequest& request, AnswerReader reader) {
    ExPosting(EndPoint::GetGiftOpen, Serialize(request), reader);
}

// The record's type picks the overload and with it the endpoint, so a bulk record cannot reach the
// endpoint for a single gift.
void INetworkManager::OpenGift(const GiftOpenBulkRequest& request, AnswerReader reader) {
    ExPosting(EndPoint::GetGiftBulkOpen, Serialize(request), reader);
}

// A number has no null: when the reader delivers its default, the caller gets 0, the same as for
// no gifts.
void INetworkManager::GetGiftCount(OnAnswer<int> onSucceeded) {
    ExGetting(EndPoint::GetGiftCount, AnswerReader::For<int>(onSucceeded));
}

// Paged like GetGiftList, but with record types of its own, so the two answers cannot be mixed up.
void INetworkManager::GetGiftLogList(const GiftLogPageRequest& request, OnAnswer<GiftLogPageResponse> onSucceeded) {
    ExGetting(PathOf(EndPoint::GetGiftLog, request.Page), AnswerReader::For<GiftLogPageResponse>(onSucceeded));
}

// Posted although it reads, which puts the login record in the body and not in the address.
void INetworkManager::GetLoginInformation(const LoginRequest& request, OnAnswer<LoginInformationResponse> onSucceeded) {
    ExPosting(EndPoint::GetLoginInformation, Serialize(request),
              AnswerReader::For<LoginInformationResponse>(onSucceeded));
}

// The ids go in the same order as in StartStory: group, stage, quest.
void INetworkManager::GetSupportCharacters(const SupportMemberRequest& request,
                                           OnAnswer<SupportMemberResponse> onSucceeded) {
    ExGetting(PathOf(EndPoint::GetSupportCharacters, request.GroupId, request.StageId, request.QuestId),
              AnswerReader::For<SupportMemberResponse>(onSucceeded));
}

// Event 8 ends the path with /8; the regular missions have endpoints and an answer type of their
// own.
void INetworkManager::GetEventMissionData(int eventId, OnAnswer<EventMissionListResponse> onSucceeded) {
    ExGetting(PathOf(EndPoint::GetEventMissionList, eventId), AnswerReader::For<EventMissionListResponse>(onSucceeded));
}

void INetworkManager::GetEventReward(const MissionRequest& request, OnAnswer<EventMissionRewardResponse> onSucceeded) {
    ExPosting(EndPoint::GetEventMissionReward, Serialize(request),
              AnswerReader::For<EventMissionRewardResponse>(onSucceeded));
}

// Takes another record than GetEventReward but gives the same answer type, so the caller can show
// one reward or many with the same action.
void INetworkManager::GetBulkEventReward(const MissionBulkRequest& request,
                                         OnAnswer<EventMissionRewardResponse> onSucceeded) {
    ExPosting(EndPoint::GetEventMissionBulkReward, Serialize(request),
              AnswerReader::For<EventMissionRewardResponse>(onSucceeded));
}

void INetworkManager::GetMissionData(OnAnswer<MissionListResponse> onSucceeded) {
    ExGetting(EndPoint::GetMissionRegularList, AnswerReader::For<MissionListResponse>(onSucceeded));
}

// The last part of the path is whatever ToString makes of the type, so a change to how the
// enumeration prints would change the address. The answer has the type that GetMissionData gives.
void INetworkManager::GetMissionTypeData(RegularMissionType type, OnAnswer<MissionListResponse> onSucceeded) {
    ExGetting(PathOf(EndPoint::GetMissionRegularTypeList, type), AnswerReader::For<MissionListResponse>(onSucceeded));
}

void INetworkManager::GetRegularReward(const MissionRequest& request, OnAnswer<MissionRewardResponse> onSucceeded) {
    ExPosting(EndPoint::GetMissionRegularReward, Serialize(request),
              AnswerReader::For<MissionRewardResponse>(onSucceeded));
}

// Pairs with GetRegularReward as the two event calls pair with each other: the records differ, the
// answer type is shared.
void INetworkManager::GetBulkRegularReward(const MissionBulkRequest& request,
                                           OnAnswer<MissionRewardResponse> onSucceeded) {
    ExPosting(EndPoint::GetMissionBulkRegularReward, Serialize(request),
              AnswerReader::For<MissionRewardResponse>(onSucceeded));
}

// The list arrives behind a pointer, so nothing sent (null) differs from a list without shops
// (empty).
void INetworkManager::GetShopList(OnAnswer<std::vector<ShopInfo>> onSucceeded) {
    ExGetting(EndPoint::GetShopList, AnswerReader::For<std::vector<ShopInfo>>(onSucceeded));
}

// ShopId is the only field that is sent.
void INetworkManager::GetShopProductList(const ShopRequest& request, OnAnswer<ShopResponse> onSucceeded) {
    ExGetting(PathOf(EndPoint::GetShopProductList, request.ShopId), AnswerReader::For<ShopResponse>(onSucceeded));
}

// Left to the caller's reader, unlike the two shop queries above, whose types are fixed here.
void INetworkManager::BuyShopItem(const ShopBuyRequest& request, AnswerReader reader) {
    ExPosting(EndPoint::ShopBuy, Serialize(request), reader);
}

void INetworkManager::SelectFavoriteCharacter(const SelectFavoriteRequest& request,
                                              OnAnswer<SelectFavoriteResponse> onSucceeded) {
    ExPosting(EndPoint::SelectFavoriteCharacter, Serialize(request),
              AnswerReader::For<SelectFavoriteResponse>(onSucceeded));
}

// Takes the bare id and builds the record itself, whereas SelectFavoriteCharacter expects a
// finished one.
void INetworkManager::SelectSupportCharacter(int charaId, OnAnswer<SelectSupportCharacterResponse> onSucceeded) {
    ExPosting(EndPoint::SelectSupportCharacter, Serialize(SelectSupportCharacterRequest{charaId}),
              AnswerReader::For<SelectSupportCharacterResponse>(onSucceeded));
}

void INetworkManager::UpdateUserProfile(const UserProfileRequest& request, OnAnswer<UserProfileResponse> onSucceeded) {
    ExPosting(EndPoint::UpdateUserProfile, Serialize(request), AnswerReader::For<UserProfileResponse>(onSucceeded));
}

// A text arrives as a pointer, as records do, so the caller must expect null as well as a name.
void INetworkManager::UpdateUserName(const UserNameRequest& request, OnAnswer<std::string> onSucceeded) {
    ExPosting(EndPoint::UpdateUserName, Serialize(request), AnswerReader::For<std::string>(onSucceeded));
}

// The code is text, so it goes through the escaping query and not the path: AB12 ends the address
// with ?friendcode=AB12.
void INetworkManager::GetUserProfile(const std::string& friendCode, OnAnswer<UserProfileResponse> onSucceeded) {
    ExGetting(EndPoint::GetUserProfile + QueryOf("friendcode", friendCode),
              AnswerReader::For<UserProfileResponse>(onSucceeded));
}

// User 1001 and character 7 add /1001/7. Both arguments are integers, so a call that swaps them
// can compile and ask for the wrong pair.
void INetworkManager::GetCharacterDetail(int64_t userId, int charaId, AnswerReader reader) {
    ExGetting(PathOf(EndPoint::GetCharaDetail, userId, charaId), reader);
}

// The one request here that goes through ExPostingServerMessage. It has nothing to send, so its
// body is null.
void INetworkManager::GetUserReset(OnAnswer<int> onSucceeded) {
    ExPostingServerMessage(EndPoint::GetUserReset, NullBody, AnswerReader::For<int>(onSucceeded));
}

// The status travels in the query and the body is null, unlike the other updates here, which post
// a record or an empty text.
void INetworkManager::UpdateUserTapjoyStatus(TapjoyStatus tapjoyStatus, OnAnswer<TapjoyStatus> onSucceeded) {
    ExPosting(EndPoint::UpdateUserTapjoy + QueryOf("tapjoyStatus", tapjoyStatus), NullBody,
              AnswerReader::For<TapjoyStatus>(onSucceeded));
}

// The status arrives by value, so there is no null to test for.
void INetworkManager::GetUserTapjoyStatus(OnAnswer<TapjoyStatus> onSucceeded) {
    ExGetting(EndPoint::GetUserTapjoyStatus, AnswerReader::For<TapjoyStatus>(onSucceeded));
}

// The record is filled by position from two ints, so reordering its members would swap character
// and dress without a compile error.
void INetworkManager::SelectDressCharacter(int charaId, int dressId, OnAnswer<UserPCDataResponse> onSucceeded) {
    ExPosting(EndPoint::SelectDressCharacter, Serialize(CharacterDressChangeRequest{charaId, dressId}),
              AnswerReader::For<UserPCDataResponse>(onSucceeded));
}

void INetworkManager::SelectStanceCharacter(const PCStanceChangeRequest& request, AnswerReader reader) {
    ExPosting(EndPoint::SelectStanceCharacter, Serialize(request), reader);
}

void INetworkManager::PCStanceLevelup(const PCStanceLevelupRequest& request, AnswerReader reader) {
    ExPosting(EndPoint::GetStanceLevelup, Serialize(request), reader);
}

// Adding and removing post the same record; the endpoint alone tells them apart.
void INetworkManager::AddFavoriteUser(int userId, OnAnswer<bool> onSucceeded) {
    ExPosting(EndPoint::AddFavoriteUser, Serialize(FavoriteRequest{userId}), AnswerReader::For<bool>(onSucceeded));
}

void INetworkManager::RemoveFavoriteUser(int userId, OnAnswer<bool> onSucceeded) {
    ExPosting(EndPoint::RemoveFavoriteUser, Serialize(FavoriteRequest{userId}), AnswerReader::For<bool>(onSucceeded));
}

// The follow list is read from the endpoint named for favorites, a page at a time. GetSupportUser
// has an endpoint of its own and the same answer type.
void INetworkManager::GetFollowUser(int page, OnAnswer<FavoriteResponses> onSucceeded) {
    ExGetting(PathOf(EndPoint::GetFavoriteUsers, page), AnswerReader::For<FavoriteResponses>(onSucceeded));
}

void INetworkManager::GetSupportUser(int page, OnAnswer<FavoriteResponses> onSucceeded) {
    ExGetting(PathOf(EndPoint::GetSupportUsers, page), AnswerReader::For<FavoriteResponses>(onSucceeded));
}

// Names no single item: the record is filled with a category and an emblem rarity, in that order.
void INetworkManager::UpdateUserItemRead(ItemCategory itemCategory, EmblemRarity emblemRarity,
                                         OnAnswer<bool> onSucceeded) {
    ExPosting(EndPoint::UpdateUserItemRead, Serialize(ReadItemRequest{itemCategory, emblemRarity}),
              AnswerReader::For<bool>(onSucceeded));
}

void INetworkManager::ItemSell(const ItemSellRequest& request, AnswerReader reader) {
    ExPosting(EndPoint::GetItemSell, Serialize(request), reader);
}

void INetworkManager::GetPassportInfo(OnAnswer<PassportResponse> onSucceeded) {
    ExGetting(EndPoint::GetPassport, AnswerReader::For<PassportResponse>(onSucceeded));
}

void INetworkManager::GetMultiQueue(OnAnswer<MultiQueueResponse> onSucceeded) {
    ExGetting(EndPoint::GetMultiQueue, AnswerReader::For<MultiQueueResponse>(onSucceeded));
}

// What the parameter calls an id is sent under the name roomNo. As text it needs the escaping that
// QueryOf does.
void INetworkManager::GetMultiRoomInfo(const std::string& roomId, OnAnswer<MultiBattleResponse> onSucceeded) {
    ExGetting(EndPoint::GetMultiRoom + QueryOf("roomNo", roomId), AnswerReader::For<MultiBattleResponse>(onSucceeded));
}

// Finds a battle by number where GetMultiRoomInfo finds it by room; both give the same answer
// type, so one action serves either way in.
void INetworkManager::GetMultiBattleInfo(int64_t battleId, OnAnswer<MultiBattleResponse> onSucceeded) {
    ExGetting(EndPoint::GetMultiBattle + QueryOf("battleId", battleId),
              AnswerReader::For<MultiBattleResponse>(onSucceeded));
}

// Posts its record, while GetMultiMyList is a get without parameters; the answers share a type.
void INetworkManager::GetMultiList(const MultiListRequest& request, OnAnswer<MultiListResponse> onSucceeded) {
    ExPosting(EndPoint::GetMultiList, Serialize(request), AnswerReader::For<MultiListResponse>(onSucceeded));
}

void INetworkManager::GetMultiMyList(OnAnswer<MultiListResponse> onSucceeded) {
    ExGetting(EndPoint::GetMultiMyList, AnswerReader::For<MultiListResponse>(onSucceeded));
}

void INetworkManager::GetValidate(OnAnswer<MultiValidationResponse> onSucceeded) {
    ExGetting(EndPoint::GetValidation, AnswerReader::For<MultiValidationResponse>(onSucceeded));
}

void INetworkManager::GetMultiSession(OnAnswer<MultiSessionResponse> onSucceeded) {
    ExGetting(EndPoint::GetMultiSession, AnswerReader::For<MultiSessionResponse>(onSucceeded));
}

// Posts a record to an update endpoint, so despite its name it is not a plain read that could be
// repeated at will.
void INetworkManager::GetMultiResult(const MultiResultRequest& request, AnswerReader reader) {
    ExPosting(EndPoint::UpdateMultiResult, Serialize(request), reader);
}

void INetworkManager::GetTutorialStatus(OnAnswer<UserTutorialStatusResponse> onSucceeded) {
    ExGetting(EndPoint::GetTutorialStatus, AnswerReader::For<UserTutorialStatusResponse>(onSucceeded));
}

// The endpoint alone names the step, as the body is the same empty text for the three updates. The
// text in the answer must parse, but the caller learns only that it came.
void INetworkManager::UpdateTutorialStatusIntroBattle(Action<> onSucceeded) {
    ExPosting(EndPoint::UpdateIntroBattle, EmptyTextBody, AnswerReader::Ignoring<std::string>(onSucceeded));
}

void INetworkManager::UpdateTutorialStatusReview(Action<> onSucceeded) {
    ExPosting(EndPoint::UpdateReview, EmptyTextBody, AnswerReader::Ignoring<std::string>(onSucceeded));
}

void INetworkManager::UpdateTutorialStatusStanceView(Action<> onSucceeded) {
    ExPosting(EndPoint::UpdateStanceView, EmptyTextBody, AnswerReader::Ignoring<std::string>(onSucceeded));
}

// Brings only the manifest; no file that it lists is fetched here.
void INetworkManager::GetExternalResources(OnAnswer<MediaFileManifest> onSucceeded) {
    ExGetting(EndPoint::GetExternalResources, AnswerReader::For<MediaFileManifest>(onSucceeded));
}

void INetworkManager::GetArchiveProgress(OnAnswer<ArchiveProgressResponse> onSucceeded) {
    ExGetting(EndPoint::GetArchiveProgress, AnswerReader::For<ArchiveProgressResponse>(onSucceeded));
}

// Sends the same empty text as the three steps above, but its answer goes to the caller's reader
// and is not dropped.
void INetworkManager::SkipTutorial(AnswerReader reader) {
    ExPosting(EndPoint::SkipTutorial, EmptyTextBody, reader);
}

// AccountWrapper::CheckNewUser passes its action on to this. A default answer is false, which the
// caller cannot tell from a player who is known.
void INetworkManager::GetIsNewUser(OnAnswer<bool> onSucceeded) {
    ExGetting(EndPoint::GetIsNewUser, AnswerReader::For<bool>(onSucceeded));
}

} // namespace Tamsel
