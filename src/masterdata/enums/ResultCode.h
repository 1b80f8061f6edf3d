#pragma once

// Shared with the server: neither the names nor the numbers of these members may change.

#include "engine/reflect/Enum.h"
#include "masterdata/enums/ResultCodeFwd.h"
#include "util/extensions/EnumAnnotations.h"

namespace Tamsel {

/// The server's verdict on a request or a realtime message. Annotated with the server's "Message".
ENUM(ResultCode, int32_t, Error = 1, DistributedLockAlready, Ok = 200, BadRequest = 400, NotTamselUser = 500,
     UserIdTogether = 501, UserTapjoyStatusError = 502, NotHaveMaster = 510, SkillError = 600, AbilityError = 601,
     StanceEnchantmentMasterError = 602, ItemDifference = 1001, ItemNotExist = 1002, ItemShort = 1003,
     ItemEquipmentMax = 1004, ItemCoinMax = 1005, ItemConsumptionMax = 1006, ItemGrowthMax = 1007,
     ItemEquipmentCharacter = 1008, ItemOutTerm = 1009, ItemLimitBreakSaleError = 1010, UnknownStoreCategory = 1011,
     ItemForFirstProficiency = 1012, GachaNotPattern = 2000, GachaNotAvailable = 2001, GachaResourceShort = 2002,
     GachaFreeNotAvailable = 2003, GachaInvalidExecuteCount = 2004, GachaNotProducts = 2005, YouCannotBuyAnyMore = 3001,
     ShopNotAvailable = 3002, PurchaseAlready = 4000, PurchaseReceiptEmpty = 4001, PurchaseReceiptAllreadyUsed = 4003,
     PurchaseNotAvailable = 4004, PurchaseFailed = 4005, PurchaseStatusOpened = 4006, MissionRewardCount = 5001,
     QuestNotFound = 6001, WaveNotFound = 6002, EnemyNotFound = 6003, BattleNotFound = 6004, RoomNoNotIssued = 6005,
     NotJoined = 6006, AlreadyJoined = 6007, AlreadyClosed = 6008, AlreadyLosed = 6009, AlreadyCrowded = 6010,
     AlreadyContinued = 6011, NotHaveItem = 6012, NotContinued = 6013, NotYetPassed = 6014, InvalidBattle = 6015,
     InvalidAttack = 6016, RequestDuplicate = 6017, RequestOverlapped = 6018, InvalidConnection = 6020,
     QuestNot = 7001);
EnumAnnotations AnnotationsOf(ResultCode);

} // namespace Tamsel
