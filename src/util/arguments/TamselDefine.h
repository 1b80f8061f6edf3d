/*
 * Gives the argument keys, text names, limits and formats of the game one definition each, as
 * compile-time constants that any source can include cheaply. The string constants become
 * std::string when they reach a ParamArguments bag, so entries are matched by their characters and
 * not by the constant that was used. Sender and receiver must therefore use equal text. A mismatch
 * is not reported: ParamArgumentsEx::Get then gives the type's default and Find gives null.
 */
#pragma once

#include <cstdint>

/// The keys, names and numbers that the whole game shares.
namespace Tamsel::TamselDefine {

// Keys of scene arguments
inline constexpr char Quest[] = "Quest";
inline constexpr char QuestDto[] = "QuestDto";
inline constexpr char MapId[] = "MapId";
inline constexpr char MapDto[] = "MapDto";
inline constexpr char StageId[] = "StageId";
inline constexpr char RoomCreate[] = "RoomCreate";
inline constexpr char AutoJoin[] = "AutoJoin";
inline constexpr char Scenario[] = "Scenario";
inline constexpr char HomeMenuOn[] = "HomeMenuOn";
inline constexpr char EquipChara[] = "EquipChara";
// The text is "Chara", not the constant's name, so a key typed by hand as "Character" would miss
// the entry.
inline constexpr char Character[] = "Chara";
inline constexpr char SupportCharacter[] = "SupportCharacter";
inline constexpr char JumpParam[] = "JumpParam";
inline constexpr char BattleParam[] = "BattleParam";
inline constexpr char BattleOption[] = "BattleOption";
inline constexpr char BattleId[] = "BattleId";
inline constexpr char Result[] = "Result";
// Differs by one letter from MapDefine::Rewards, whose text is "Rewards"; in one bag the two are
// separate entries.
inline constexpr char Reward[] = "Reward";
inline constexpr char MultiQuestDto[] = "MultiQuestDto";
inline constexpr char MultiResult[] = "MultiResult";
inline constexpr char MultiList[] = "MultiList";
inline constexpr char MultiInterrupt[] = "MultiInterrupt";
inline constexpr char MultiLimitTime[] = "MultiLimitTime";
inline constexpr char TutorialClear[] = "TutorialClear";
inline constexpr char Shop[] = "Shop";
inline constexpr char Mission[] = "Mission";
inline constexpr char GachaType[] = "GachaType";
inline constexpr char GachaId[] = "GachaId";
inline constexpr char TitleError[] = "TitleError";
inline constexpr char TitleSceneArgVoicesForceDownload[] = "TitleSceneArgVoicesForceDownload";
inline constexpr char InventorySceneArgInventoryCategory[] = "InventorySceneArgInventoryCategory";
inline constexpr char SceneArgUnnecessaryReturnToTitle[] = "SceneArgUnnecessaryReturnToTitle";
inline constexpr char Stage[] = "Stage";
// The spelling is part of the key. It matches neither SupportCharacter nor a text spelled
// "Support", so changing it means changing each place that writes or reads the literal text.
inline constexpr char Surpport[] = "Surpport";

// Text categories, text keys and colour keys
inline constexpr char Home[] = "Home";
inline constexpr char Buff[] = "Buff";
// The text is "Elm", shorter than the constant's name, so look-ups must go through the constant or
// use that short form.
inline constexpr char Element[] = "Elm";
inline constexpr char ErrorCode[] = "ErrorCode";
inline constexpr char HomeHeaderTitle[] = "HomeHeaderTitle";
inline constexpr char Map[] = "Map";
inline constexpr char Equip[] = "Equip";
inline constexpr char InvalidDataError[] = "InvalidDataError";
inline constexpr char NetWorkError[] = "NetWorkError";
inline constexpr char Positive[] = "Positive";
inline constexpr char Negative[] = "Negative";

// Protocol and storage. The value of the CdnKey header is a setting of the build.
inline constexpr char MasterRevision[] = "master_revision";
inline constexpr char CdnKey[] = "x-app-domain";
// Data stored under this text is found again only under the same text; another value would leave
// earlier saves unread.
inline constexpr char UserDataSaveKey[] = "tamsel.userdata";

// Limits and defaults
inline constexpr int IncreaseLimitLevel = 5;
inline constexpr int FeverConfirmTimer = 7;
// Taken as an index into UserPartys, whose keys are positions from 0, this is the first party;
// with PartyMax at 5 the indexes run from 0 to 4.
inline constexpr int DefaultPartyNumber = 0;
inline constexpr int PartyMax = 5;
inline constexpr int PartyMemberMax = 4;
// Negative, so it cannot equal a valid position in a list table, whose indexes start at 0.
// StanceStatusCombatId is also -1, so the number alone does not tell the two apart.
inline constexpr int InvalidCharacterId = -1;
inline constexpr int EquipItemSlotLimit = 1;
inline constexpr int VoiceIdleTime = 90;
inline constexpr float LongTapDetailTime = 0.5f;
inline constexpr float SwipeTime = 0.2f;
inline constexpr int AbilityLevelLimit = 10;
// The four season values are first months in ascending order, and the last season runs over the
// end of the year. Month 7 lies between 6 and 9 and so falls in summer, while months 1 and 2 are
// below BeginSpring and belong to the winter that began in month 12. A plain "month >=
// BeginWinter" test misses them.
inline constexpr int BeginSpring = 3;
inline constexpr int BeginSummer = 6;
inline constexpr int BeginFall = 9;
inline constexpr int BeginWinter = 12;
inline constexpr int MinMonth = 1;
inline constexpr int MaxMonth = 12;
// The day parts wrap in the same way: hour 12 lies between 10 and 19 and is daytime, but hours 0
// to 4 come before BeginMorning and continue the night that began at 19. MinTime and MaxTime are
// both valid hours, so the range holds 24 values.
inline constexpr int BeginMorning = 5;
inline constexpr int BeginDaytime = 10;
inline constexpr int BeginNight = 19;
inline constexpr int MinTime = 0;
inline constexpr int MaxTime = 23;
inline constexpr int DefaultLoginTime = 4;
inline constexpr int LoginUserNum = 99;
// 64 bits wide, like the keys of the UserEquips table, so storing it in an int would narrow the
// type.
inline constexpr int64_t DefaultUniqueId = 1;
inline constexpr int DefaultItemId = 1;
inline constexpr int DefaultItemNum = 1;
inline constexpr int DefaultLevel = 1;
inline constexpr int DefaultExp = 0;
inline constexpr int DefaultLoginCount = 1;
inline constexpr int DefaultDressId = 0;
inline constexpr int SupportUserNum = 10;
inline constexpr int SupportOrderId = 3;
inline constexpr int SupportRedisTime = 3;
inline constexpr int RentalPointRedisTime = 90;
inline constexpr int GiftPageCount = 20;
inline constexpr int EquipItemLimit = 100;
inline constexpr int SupportNpcId = 0;
inline constexpr int StanceStatusCombatId = -1;
inline constexpr int FollowSupportUserNum = 10;
inline constexpr int FollowRentalPoint = 10;
inline constexpr int DefaultShopId = 1;
inline constexpr int CharaStoryMapGroupId = 1;
inline constexpr int FramesPerSecond = 30;
// The literal 1000.0 makes this a floating-point division: 1000.0 / 30 is about 33.33. With an
// integer 1000 it would be 33, and 30 frames would add up to 990 ms instead of a full second.
inline constexpr double MillisecondPerFrame = 1000.0 / FramesPerSecond;
inline constexpr int LimitedEventGroupId = 101;
inline constexpr int GrowthEventGroupId = 102;
inline constexpr int FirstQuestAppearValue = 99;
inline constexpr int StanceAbilityFixedLevel = 1;
inline constexpr int StanceItemCorrectionValue = 1000;
inline constexpr int SymbolIdThreshold = 1000;
inline constexpr int EquipLimitBreakMax = 8;
inline constexpr int GiftStoragePeriod = 90;
inline constexpr int ReviewInduceQuestId = 110101;

// Formats and texts
inline constexpr char NumberValueFormat[] = "{0}";
// The plus sign is fixed text, not a sign option of the placeholder: 12 gives "+12", but -3 would
// give "+-3", so it suits values that are not negative.
inline constexpr char PlusValueFormat[] = "+{0}";
// In UTF-8 each of these ten characters takes three bytes, so the text is 30 bytes long; a byte
// count is not its visible length.
inline constexpr char DefaultComment[] = "宜しくお願いします。";

// Logger names shared with the server
inline constexpr char EventLogger[] = "EventLog";
inline constexpr char ActionLogger[] = "ActionLog";
inline constexpr char SkillTreeStrengthenLogger[] = "SkillTreeStrengthenLog";
inline constexpr char StanceStrengthenLogger[] = "StanceStrengthenLog";
inline constexpr char EquipmentStrengthenLogger[] = "EquipmentStrengthenLog";
inline constexpr char AbilityStrengthenLogger[] = "AbilityStrengthenLog";
inline constexpr char EquipmentSaleLogger[] = "EquipmentSaleLog";
inline constexpr char PartyLogger[] = "PartyLog";
inline constexpr char QuestPartyLogger[] = "QuestPartyLog";
inline constexpr char QuestMissionLogger[] = "QuestMissionLog";
inline constexpr char MissionRegularLogger[] = "MissionRegularLog";
inline constexpr char WebApiDefaultLogger[] = "Tamsel.WebApi";
inline constexpr char BatchDefaultLogger[] = "Tamsel.Batch";
inline constexpr char RealtimeDefaultLogger[] = "Tamsel.Realtime";

} // namespace Tamsel::TamselDefine
