/*
 * Names the server's operations as compile-time strings, grouped by the first part of the path
 * after "api/". The paths have no leading slash, so whatever joins them to a domain must put one
 * in. They are plain pointers to characters: == between two of them compares addresses, so compare
 * the text through std::string_view instead. The names are looser than the paths, and some differ
 * in wording or word order, so search for the path when matching an operation with the server.
 */
#pragma once

/// The paths of the game server's operations, relative to the API domain.
namespace Tamsel::EndPoint {

// This path is also the beginning of the next one, so a prefix test for it matches both. Compare
// whole paths to tell the two apart.
inline constexpr const char* DefinitionFiles = "api/clientmaster";
inline constexpr const char* IsDirtyDefinitionFile = "api/clientmaster/isdirty";
inline constexpr const char* GetVersionCheck = "api/version/check";
inline constexpr const char* GetExternalResources = "api/external_resources";

inline constexpr const char* GetMap = "api/quest/map";
inline constexpr const char* GetStage = "api/quest/stage";
inline constexpr const char* GetQuest = "api/quest/list";
inline constexpr const char* GetBattle = "api/quest/battlecontinuity";
// The path turns the words round: stageopen, not openstage.
inline constexpr const char* OpenStage = "api/quest/stageopen";
inline constexpr const char* GetQuestStart = "api/quest/start";
inline constexpr const char* GetQuestEnd = "api/quest/end";
inline constexpr const char* GetCurrentQuest = "api/quest/currentquest";
inline constexpr const char* SkipTutorial = "api/quest/tutorialskip";
// The name says story where the path says quest.
inline constexpr const char* VerifyStory = "api/quest/verifyquest";

inline constexpr const char* GetParty = "api/party/get";
inline constexpr const char* GetPartyData = "api/party/data";
// Get in a name does not mean that the operation only reads. This path is a change, and the same
// goes for GetUserReset, GetGiftOpen and GetEquipItemSell.
inline constexpr const char* GetPartyChange = "api/party/change";
inline constexpr const char* GetPartyAutoOrganize = "api/party/autoorganize";
inline constexpr const char* GetPartyMachinaChange = "api/party/machinachange";

inline constexpr const char* GetUserReset = "api/user/reset";
inline constexpr const char* UpdateUserTapjoy = "api/user/updatetapjoystatus";
inline constexpr const char* GetUserTapjoyStatus = "api/user/gettapjoystatus";
inline constexpr const char* GetIsNewUser = "api/user/getisnewuser";
inline constexpr const char* GetUserStatus = "api/user/status";
inline constexpr const char* GetFollowCount = "api/user/followcount";
inline constexpr const char* GetCharaAndEquip = "api/user/charaandequip";
inline constexpr const char* GetUserGroupMachina = "api/user/groupmachina";
inline constexpr const char* GetUserItemData = "api/user/itemdata";
// The path is the login itself, although the name speaks only of information.
inline constexpr const char* GetLoginInformation = "api/user/login";
inline constexpr const char* UpdateUserProfile = "api/user/updateprofile";
inline constexpr const char* UpdateUserName = "api/user/updatename";
inline constexpr const char* GetUserProfile = "api/user/getprofile";
inline constexpr const char* GetCharaDetail = "api/user/charadetail";
inline constexpr const char* UpdateReview = "api/user/updatereview";
inline constexpr const char* UpdateStanceView = "api/user/updatestanceview";
inline constexpr const char* UpdateIntroBattle = "api/user/updateintrobattle";
inline constexpr const char* GetTutorialStatus = "api/user/tutorialstatus";

// The path mentions neither opening nor PC, so a search for those words on the server side will
// not find it.
inline constexpr const char* GetPCSkillOpen = "api/skill/character";
inline constexpr const char* GetSkillTree = "api/skill/getskilltree";

inline constexpr const char* SelectFavoriteCharacter = "api/character/favorite";
// Another prefix: the path of GetSupportCharacters begins with this one.
inline constexpr const char* SelectSupportCharacter = "api/character/support";
inline constexpr const char* GetPCAbilityLevelup = "api/character/abilitylevelup";
inline constexpr const char* GetPCRarityBreak = "api/character/raritybreak";
inline constexpr const char* SelectDressCharacter = "api/character/dresschange";
// The stance paths are split: changing and levelling up lie under api/character, while
// UpdateStanceView lies under api/user.
inline constexpr const char* SelectStanceCharacter = "api/character/stancechange";
inline constexpr const char* GetStanceLevelup = "api/character/stancelevelup";
inline constexpr const char* GetSupportCharacters = "api/character/supportcharacters";

inline constexpr const char* GetEquipChange = "api/equipment/change";
inline constexpr const char* GetEquipLevelup = "api/equipment/levelup";
inline constexpr const char* GetEquipLimitBreak = "api/equipment/limitbreak";
inline constexpr const char* GetEquipItemSell = "api/equipment/sell";
inline constexpr const char* EquipSaleSetting = "api/equipment/updatesalesetting";

inline constexpr const char* GetGachaExec = "api/gacha/execute";
inline constexpr const char* GetGachaRate = "api/gacha/rate";
inline constexpr const char* GetGachaData = "api/gacha/data";
inline constexpr const char* GachaRetryDecision = "api/gacha/retrydecision";

inline constexpr const char* GetGiftPageList = "api/gift/pagelist";
inline constexpr const char* GetGiftOpen = "api/gift/open";
inline constexpr const char* GetGiftBulkOpen = "api/gift/bulkopen";
inline constexpr const char* GetGiftCount = "api/gift/giftcount";
inline constexpr const char* GetGiftLog = "api/gift/giftlog";

inline constexpr const char* GetMissionRegularList = "api/mission/regularlist";
inline constexpr const char* GetMissionRegularTypeList = "api/mission/missionregulartypelist";
// Shares its path with GetEventMissionReward below. A table, cache or log keyed by path cannot
// tell regular missions from event missions, and a change to one string most likely has to be made
// to the other.
inline constexpr const char* GetMissionRegularReward = "api/mission/missionreward";
// Shares its path with GetEventMissionBulkReward in the same way.
inline constexpr const char* GetMissionBulkRegularReward = "api/mission/bulkmissionreward";
inline constexpr const char* GetEventMissionList = "api/mission/eventmissionlist";
inline constexpr const char* GetEventMissionReward = "api/mission/missionreward";
inline constexpr const char* GetEventMissionBulkReward = "api/mission/bulkmissionreward";

inline constexpr const char* GetShopProductList = "api/shop/product";
inline constexpr const char* GetShopList = "api/shop/list";
inline constexpr const char* ShopBuy = "api/shop/buy";

// Adding and removing go through "user", while the list below is "users". The favorite character
// is not in this group but under api/character.
inline constexpr const char* AddFavoriteUser = "api/favorite/user/add";
inline constexpr const char* RemoveFavoriteUser = "api/favorite/user/remove";
inline constexpr const char* GetFavoriteUsers = "api/favorite/users";
inline constexpr const char* GetSupportUsers = "api/favorite/supportusers";

// The name speaks of items in general, the path of emblems only.
inline constexpr const char* UpdateUserItemRead = "api/item/emblemread";
inline constexpr const char* GetItemSell = "api/item/sell";
inline constexpr const char* GetPassport = "api/item/passport";

inline constexpr const char* GetMultiQueue = "api/multi/queue";
inline constexpr const char* GetMultiRoom = "api/multi/room";
inline constexpr const char* GetMultiBattle = "api/multi/battle";
inline constexpr const char* GetMultiList = "api/multi/list";
inline constexpr const char* GetMultiMyList = "api/multi/mylist";
inline constexpr const char* GetMultiSession = "api/multi/session";
// The name does not show it, but this validation belongs to the multi group.
inline constexpr const char* GetValidation = "api/multi/validate";
inline constexpr const char* UpdateMultiResult = "api/multi/result";

inline constexpr const char* GetArchiveProgress = "api/archive/progress";

} // namespace Tamsel::EndPoint
