/*
 * Lists cues as enums so that code can name them without loose strings. The sound managers turn a
 * member into its name with EnumName and look that up in the sheet of a category, so the spelling
 * matters for playing and the number does not. Members without an explicit value count on from the
 * one before: SE085 follows SE083 and is 84, and SE121 follows SE_skill_4009 and is 4010.
 * Inserting or removing a member can therefore shift its neighbours. One name can also have
 * different values in two enums: SE047 is 47 in SE but 101 in TITLE.
 */
#pragma once

// Cues that code and content name by value. A member's name is the cue's name; its value is not always the number in
// it.

#include "engine/reflect/Enum.h"

namespace Tamsel {

namespace SoundAssets {

/// The common sound effects.
ENUM(SE, int32_t, NONE, SE001, SE002, SE003, SE004, SE005, SE006, SE007, SE008, SE009, SE010, SE011, SE012, SE014 = 14,
     SE015, SE016, SE017, SE018, SE019, SE020, SE021, SE023 = 23, SE024, SE025, SE026, SE027, SE028, SE029, SE030,
     SE031, SE032, SE033, SE034, SE035, SE036, SE037, SE038, SE039, SE040, SE041, SE042, SE043, SE044, SE045, SE046,
     SE047, SE048, SE049, SE050, SE051, SE052, SE053, SE054, SE055, SE056, SE057, SE058, SE059, SE060, SE061, SE062,
     SE063, SE064, SE065, SE066, SE067, SE068, SE069, SE070, SE071, SE072, SE073, SE074, SE075, SE076, SE077, SE078,
     SE079, SE080, SE081, SE082, SE083, SE085, SE086, SE087 = 87, SE088, SE089, SE090, SE091, SE102 = 101, SE103,
     SE104 = 104, SE106 = 106, SE107, SE110 = 110, SE153 = 153, SE154, SE155, SE156, SE157, SE158_1, SE159, SE160,
     SE161, SE162, SE163, SE164, SE165, SE166, SE170 = 170, SE171, SE172, SE173, SE174, SE175, SE176, SE177, SE178,
     SE179, SE180, SE181, SE182, SE183, SE184, SE194 = 194, SE195, SE500 = 500, SE501, SE502, SE503, SE504, SE505,
     SE506, SE507, SE508, SE509, SE510, SE511, SE512, SE513, SE514, SE515, SE516, SE517, SE518, SE519, SE520, SE521,
     SE522, SE523, SE524, SE_skill_1002 = 1002, SE_skill_4009 = 4009, SE121, SE122, SE123, SE124, SE125, SE126, SE127,
     SE128, SE129, SE120);

/// The effects, music and ambience of the title and the introduction.
ENUM(TITLE, int32_t, NONE, BGM_01_title, ME_001 = 50, AMB_FAST_TIME, AMB_LOADING, SE047 = 101, SE048, SE049,
     SE176 = 1001, SE177, SE178, SE179, SE180, SE181, SE182, SE183, SE184, SE1101 = 1101, SE1102, SE1103, SE1104,
     SE1105, SE1106, Velisse_Attack = 2001, Velisse_Drill, Velisse_Jump, Velisse_Pause1, Velisse_Pause2, Velisse_Run_L,
     Velisse_Run_R, Velisse_Shadow, Velisse_Yareyare, MechaVelisse_Damage = 2101, MechaVelisse_Jump,
     MechaVelisse_Pause1, MechaVelisse_Run, bgm_scenario_velisseteema_001 = 5001);

// The music that BgmManager::PlayCommon accepts, looked up in the COMMON category's sheet. The
// explicit values leave gaps: BGM_02_map is 6, so BGM_result is 8, and the next member starts
// again at 11. BGM_01_title is also in TITLE. As BgmManager compares cue names and not sheets,
// asking for it here while the title's version is set leaves the music playing without a restart.
ENUM(BGM, int32_t, NONE, BGM_01_title, BGM_02_map = 6, BGM_02_organization, BGM_result, BGM_home_com_morning = 11,
     BGM_home_com_daytime, BGM_home_com_night, BGM_home_com_latenight, BGM_gacha_01, BGM_home_com_Midnight,
     BGM_home_com_Extra, ME_001 = 101);

// The ambience that AmbienceManager::PlayCommon accepts. Here number and value agree, from 1 for
// AMB001 to 5 for AMB005, and new members at the end keep it so. NONE gets no special treatment
// there: it is passed on by name like the others.
ENUM(AMBIENCE, int32_t, NONE, AMB001, AMB002, AMB003, AMB004, AMB005);

} // namespace SoundAssets

namespace VoiceAssets {

/// The lines of a character's voice sheet.
ENUM(VOICE, int32_t, NONE, V001, V002, V003, V004, V005, V006, V007, V008, V009, V010, V015 = 15, V016, V017, V018,
     V019, V020, V021, V022, V023, V024, V025, V026, V027, V028, V029, V030, V031, V032, V033, V034, V036 = 36, V037,
     V038, V039, V040, V041, V042, V043, V044, V045, V046, V047, V048, V049, V050, V051, V052, V053, V054, V055, V056,
     V057, V035_01 = 101, V035_02, V035_03, V058 = 58, V059, V060, V061, V062, V063, V064, V065, V066, V067, V068, V069,
     V070, V071, V072, V073, V074, V075, V076, V077, V078);

} // namespace VoiceAssets

/// The battle's animation sounds.
ENUM(ANIMATION_SE, int32_t, None, SE_ANI_EM_01, SE_ANI_EM_02, SE_ANI_EM_03, SE_ANI_EM_04, SE_ANI_EM_05,
     SE_ANI_EM_11 = 11, SE_ANI_EM_12, SE_ANI_EM_13, SE_ANI_EM_14, SE_ANI_EM_15, SE_ANI_EM_21 = 21, SE_ANI_EM_22,
     SE_ANI_EM_23, SE_ANI_EM_24, SE_ANI_EM_25, SE_ANI_EM_26, SE_ANI_EM_31 = 31, SE_ANI_EM_32, SE_ANI_EM_33,
     SE_ANI_EM_34, SE_ANI_EM_35, SE_ANI_EM_36, SE_ANI_EM_41 = 41, SE_ANI_EM_42, SE_ANI_EM_43, SE_ANI_EM_44,
     SE_ANI_EM_45, SE_ANI_EM_51 = 51, SE_ANI_EM_52, SE_ANI_EM_53, SE_ANI_EM_54, SE_ANI_EM_55, SE_ANI_EM_56,
     SE_ANI_EM_61 = 61, SE_ANI_EM_62, SE_ANI_EM_63, SE_ANI_EM_64, SE_ANI_EM_65, SE_ANI_PL_1001_Attack = 1001,
     SE_ANI_PL_1002_Attack, SE_ANI_PL_1003_Attack, SE_ANI_PL_1004_Attack, SE_ANI_PL_1005_Attack,
     SE_ANI_PL_4001_Attack = 4001, SE_ANI_PL_4037_Attack = 4037, SE_ANI_PL_4038_Attack);

} // namespace Tamsel
