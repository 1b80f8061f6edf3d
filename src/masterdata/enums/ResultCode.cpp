/*
 * Pairs result codes with short English texts, stored under the key "Message" where the item
 * enumerations use "Name". The one function ignores the value it is given: the argument's type
 * alone selects this overload, and the complete table comes back whichever code is passed. Turning
 * a code into its text is therefore a second step, a search of the returned rows for that member
 * and key.
 */
#include "masterdata/enums/ResultCode.h"

#include "util/extensions/EnumValueAttribute.h"

namespace Tamsel {

// Passing Ok or QuestNotFound gives the same result, so a caller can't take the first row as the
// answer: that row belongs to Error.
EnumAnnotations AnnotationsOf(ResultCode) {
    using enum ResultCode;
    // Each row names its member through the using declaration above, so renaming or removing a
    // code breaks the build here, but adding one without a row compiles silently. The texts are
    // not unique: ItemNotExist and NotHaveItem both give "Not have item.", and QuestNotFound and
    // QuestNot both give "Quest is not found.", so code must branch on the member and not on its
    // text.
    static constexpr EnumValueAttribute table[] = {
        {Error, "Message", "Error."},
        {DistributedLockAlready, "Message", "Lock has already been acquired."},
        {Ok, "Message", "Ok."},
        {BadRequest, "Message", "Invalid request."},
        {NotTamselUser, "Message", "User is data can not be found."},
        {UserIdTogether, "Message", "UserId is together."},
        {UserTapjoyStatusError, "Message", "UserTapjoy is Error."},
        {NotHaveMaster, "Message", "Not have master."},
        {SkillError, "Message", "Skill error."},
        {AbilityError, "Message", "Ability error."},
        {StanceEnchantmentMasterError, "Message", "Stance Enchantment Master error."},
        {ItemDifference, "Message", "Item is different."},
        {ItemNotExist, "Message", "Not have item."},
        {ItemShort, "Message", "Item is insufficient."},
        {ItemEquipmentMax, "Message", "Equipment is full."},
        {ItemCoinMax, "Message", "Coin is full."},
        {ItemConsumptionMax, "Message", "Consumption is full."},
        {ItemGrowthMax, "Message", "Growth is full."},
        {ItemEquipmentCharacter, "Message", "Somebody equiped."},
        {ItemOutTerm, "Message", "Item out of term."},
        {ItemLimitBreakSaleError, "Message", "LimitBreakItem could not sell."},
        {UnknownStoreCategory, "Message", "Unknown store category."},
        {ItemForFirstProficiency, "Message", "Item for first proficiency."},
        {GachaNotPattern, "Message", "Unknown gacha."},
        {GachaNotAvailable, "Message", "Gacha is out of the holding period."},
        {GachaResourceShort, "Message", "Gacha item error."},
        {GachaFreeNotAvailable, "Message", "Gacha can not be executed for free."},
        {GachaInvalidExecuteCount, "Message", "Invalid gacha number designation."},
        {GachaNotProducts, "Message", "There are no products in the designated gacha."},
        {YouCannotBuyAnyMore, "Message", "I can not purchase any more."},
        {ShopNotAvailable, "Message", "Invalid shop."},
        {PurchaseAlready, "Message", "Already purchased."},
        {PurchaseReceiptEmpty, "Message", "Receipt is empty."},
        {PurchaseReceiptAllreadyUsed, "Message", "Receipt has been used."},
        {PurchaseNotAvailable, "Message", "Store is not valid."},
        {PurchaseFailed, "Message", "Charging process failed."},
        {PurchaseStatusOpened, "Message", "It has not reached the prescribed value of the mission reward."},
        {MissionRewardCount, "Message", "Purchase Open can not reset user."},
        {QuestNotFound, "Message", "Quest is not found."},
        {WaveNotFound, "Message", "Wave is not found."},
        {EnemyNotFound, "Message", "Enemy is not found."},
        {BattleNotFound, "Message", "Battle is not found."},
        {RoomNoNotIssued, "Message", "Room No is not issued."},
        {NotJoined, "Message", "Not joined."},
        {AlreadyJoined, "Message", "Already joined."},
        {AlreadyClosed, "Message", "Already closed."},
        {AlreadyLosed, "Message", "Already losed."},
        {AlreadyCrowded, "Message", "Already crowded."},
        {AlreadyContinued, "Message", "Already continued."},
        {NotHaveItem, "Message", "Not have item."},
        {NotContinued, "Message", "Not continued."},
        {NotYetPassed, "Message", "Not yet passed."},
        {InvalidBattle, "Message", "Battle is invalid."},
        {InvalidAttack, "Message", "Attack is invalid."},
        {RequestDuplicate, "Message", "Request is duplicate."},
        {RequestOverlapped, "Message", "Request is overlapped."},
        {InvalidConnection, "Message", "Connection is invalid."},
        {QuestNot, "Message", "Quest is not found."},
    };
    // The table is static and constexpr: its rows are fixed at compile time and last as long as
    // the program, so what is returned may go on referring to them after the call ends.
    return table;
}

} // namespace Tamsel
