#pragma once

#include "masterdata/table/Rows.h"
#include "userdata/UserKeptChoices.h"
#include "userdata/UserPossessions.h"
#include "userdata/UserStatus.h"

namespace Tamsel {

// Named in a signature alone; masterdata/enums/ItemUseEnums.h has its members.
enum class EmblemRarity : int32_t;

struct EquipItemSellResponse;
struct EventMissionRewardResponse;
struct GachaRequest;
struct GiftLogPageResponse;
struct GiftPageResponse;
struct ItemGetResponse;
struct ItemSellResponse;
struct ItemUserDto;
struct MissionBulkRequest;
struct MissionRequest;
struct MissionRewardResponse;
struct OpenStageRequest;
struct PCSkillTreeResponse;
struct QuestEndRequest;
struct QuestStartRequest;
struct RefQuestMaster;
struct ShopBuyRequest;
struct StageResponse;
struct UserItemDataResponse;
struct UserMultiResultResponse;
struct UserProfileRequest;
struct UserQuestEndResponse;

/// The loads that fill the store, one bit each.
ENUM(UserDataChank, int32_t, Status = 1, Follow = 2, Chara_Equip = 4, Machina = 8, Items = 16, Party = 32,
     CurrentQuest = 64, Full = 127);

/// The client's copy of the player's state. The server is the authority: an operation sends a request, stores the
/// counts and whole records of the answer, and brings the owned models up to date. Nothing changes before that, and an
/// operation that is stopped earlier drops its answer. Its profile, the choices it keeps on the device and what the
/// player owns are parts of their own, which a file that reads nothing else includes.
class UserData : public Trackable, public UserStatus, public UserKeptChoices, public UserPossessions {
public:
    template <class T> using OnResult = Action<std::shared_ptr<T>>;

    // The answers that write the store; see operations/Answers.h.
    struct UpdatePCsResponse;
    struct UserPartyResponse;
    struct SetEquipPresponse;
    struct EnhanceEquipPresponse;
    struct UserGiftOpenResponse;
    struct UserGachaResponse;
    struct UserShopBuyResponse;
    struct EnhanceAbilityPresponse;
    struct PCTreeNodeOpenPresponse;
    struct UserStanceLevelUpResponse;
    struct CharacterStanceChangeResponseWrapper;

    /// The store that the main manager holds; null when there is none.
    static std::shared_ptr<UserData> Current();

    // Loading

    /// A new store with all its loads under way.
    static std::shared_ptr<UserData> MakeUserData();

    /// A new store that asks for the profile alone.
    static std::shared_ptr<UserData> LoadUserStatus();

    bool Ready() const { return _updated == static_cast<int>(UserDataChank::Full); }
    bool ReadyStatus() const { return _updated & static_cast<int>(UserDataChank::Status); }

    /// Opens the store to the screens. Until then its tables may be half filled.
    void Init() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

    void UpdateUserStatus();
    void UpdatePCs();
    void UpdateFollowcount();
    void UpdateItems();
    void UpdateGroupMachinas();
    void UpdatePartys();
    void UpdateCurrentQuest();

    // Possessions

    // The tables of possessions and the gems are in UserPossessions.h.

    std::shared_ptr<UserParty> MainParty() const { return _partyList[SelectedParty()]; }
    std::shared_ptr<UserCharacter> GetFavoriteCharacter() const { return _pcHaves[FavoriteCharacterId]; }
    std::shared_ptr<UserCharacter> GetSupportCharacter() const { return _pcHaves[SupportCharacterId]; }
    int SelectedHomeBGId() const { return 0; }

    /// The master row of the quest to play next, or null.
    Row<RefQuestMaster> NextQuest() const;

    /// The count as a price sees it: paid gems also pay for free ones, and an extension is the equipment capacity.
    int GetHaveItemFacade(const ItemID& id) const;

    // What stays on the device

    /// All of it as JSON. Setting overwrites what the text holds; a damaged text changes nothing.
    std::string Cache() const;
    void SetCache(std::string_view json);

    /// An index without a party is ignored. The other kept choices are in UserKeptChoices.h.
    void SetSelectedParty(int index);

    // Parties and equipment. An empty answer shows the network error.

    Routine ChangePartyMember(int party, int index, int charaId);
    Routine ChangePartyMachina(int party, int machinaId);

    /// An `equip` of 0 empties the slot.
    Routine ChangeEquip(int charaId, uint8_t slot, int64_t equip);
    Routine EnhanceEquip(int64_t equip, uint8_t newLevel, Action<bool> callback = {});
    Routine BreakLimitEquip(int64_t equip);

    /// The server flips the lock.
    Routine LockEquip(int64_t equipUniqueId, Action<bool> callback = {});

    // A sale calls back first, and then shows its result.
    Routine SellEquip(std::vector<int64_t> uniqueIDs, OnResult<EquipItemSellResponse> callback = {});
    Routine SellItems(std::vector<ItemUserDto> items, OnResult<ItemSellResponse> callback = {});

    // Gifts and missions. The callback also gets an empty answer.

    Routine GetGiftList(int page, OnResult<GiftPageResponse> callback);
    Routine GetGiftLog(int page, OnResult<GiftLogPageResponse> callback);

    /// One gift by its unique id, or all of a page: the type of the number decides.
    Routine OpenGift(int64_t uniqueID, OnResult<UserGiftOpenResponse> callback);
    Routine OpenGift(int page, OnResult<UserGiftOpenResponse> callback);

    // These call back before the counts are written, and end when the reward window has closed.
    Routine ClearMission(MissionRequest request, OnResult<MissionRewardResponse> callback);
    Routine ClearMission(MissionBulkRequest request, OnResult<MissionRewardResponse> callback);
    Routine ClearEventMission(MissionRequest request, OnResult<EventMissionRewardResponse> callback);
    Routine ClearEventMission(MissionBulkRequest request, OnResult<EventMissionRewardResponse> callback);

    // Draws and shop

    Routine RoundGacha(int gachaId, int setId, int patternId, OnResult<UserGachaResponse> callback);

    /// The introduction's draw. Nothing is owned until DecideRetryGacha accepts it.
    Routine RetryGacha(GachaRequest request, OnResult<UserGachaResponse> callback = {});
    Routine DecideRetryGacha(GachaRequest request, Action<> callback = {});

    /// An empty answer is not reported.
    Routine BuyShopItem(ShopBuyRequest request, OnResult<UserShopBuyResponse> callback);

    // Quests. The templates are in operations/QuestStart.h.

    template <class T> Routine QuestStart(QuestStartRequest request, OnResult<T> callback = {});
    template <class T> void ApplyUpdateResponse(const std::shared_ptr<T>& response);
    /// Every answer of the command on the realtime channel is applied to the player's data, then handed on. Gives
    /// the channel's subscription.
    template <class T, class Channel, class Command>
    auto BindWSQuestStart(Channel& channel, Command command, Action<std::shared_ptr<T>> callback);

    Routine QuestContinue(Action<bool> callback = {});

    /// Applies the rewards only when the request reports a clear.
    Routine QuestClear(QuestEndRequest request, OnResult<UserQuestEndResponse> callback = {});
    Routine SkipTutorial(Action<> callback = {});

    /// The caller switches the indicator on. After an empty answer it is switched off, and nobody is called.
    void OpenStage(const OpenStageRequest& request, OnResult<StageResponse> callback = {});
    Routine UpdateMultiResultResponse(std::shared_ptr<const UserMultiResultResponse> response);

    // Profile, emblems and item list. These show no indicator, and the routines end before the answer comes.

    Routine UpdateUserProfile(UserProfileRequest request);
    Routine UpdateUserName(std::string name, Action<> onSucceeded = {}, Action<> onFailed = {});

    /// Marks the emblems of that rarity as seen.
    Routine UpdateEmblemData(ItemCategory category, EmblemRarity rarity, Action<> OnResponse);
    void UpdateItemList(Action<> onResult = {});

    // Growth

    Routine EnhanceAbility(int charaId, int abilityId, uint8_t level);
    Routine BeginSkillTree(std::shared_ptr<const UserCharacter> pc, OnResult<PCSkillTreeResponse> onResult = {});

    /// An empty answer also empties `nodeIds`.
    Routine OpenSkinnTree(std::shared_ptr<const UserCharacter> pc, std::shared_ptr<std::vector<int>> nodeIds, bool gem,
                          std::shared_ptr<UserSkillTree> o, Action<> OnFaild = {});
    Routine RarityUp(std::shared_ptr<const UserCharacter> pc, Action<> OnFaild = {});
    Routine SelectFavoriteCharacter(int charaId, Action<int> response);
    Routine SelectSupportCharacter(int charaId, Action<int> response);

    // These show no indicator, and their answer is applied even if the routine has been stopped.
    Routine EnhanceAbility(int charaId, int abilityId, uint8_t level, Action<bool> onComplete);
    Routine ChangeStance(int characterId, int stanceId, Action<bool> onComplete);
    Routine LevelUpStance(int characterId, int stanceId, int nextLevel, Action<bool> onComplete);

private:
    template <class T, class Handler>
    void Load(UserDataChank chunk, const char* path, const Action<>& clear, Handler apply);
    template <class T, class Sender> Routine ReceiveMissionReward(Sender send, OnResult<T> callback, bool isBulk);

    static void OnNetWorkFaild();

    /// Whether there is an answer; shows the network error when there is none.
    template <class T> static bool Answered(const std::shared_ptr<T>& answer) {
        if (!answer) {
            OnNetWorkFaild();
        }
        return answer != nullptr;
    }

    void StoreItemsAndEmblems(const std::vector<UserItemDataResponse>& items);
    void StoreProceeds(const std::vector<ItemGetResponse>& proceeds);
    void StoreQuestRewards(const UserQuestEndResponse& answer);
    void StoreQuestGrowth(const UserQuestEndResponse& answer);
    void AdvanceQuest(const std::shared_ptr<UserCurrentQuestDataResponse>& quest);

    int _updated = 0;
    bool _isInitialized = false;
};

} // namespace Tamsel
