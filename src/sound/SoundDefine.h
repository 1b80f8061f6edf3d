#pragma once

namespace Tamsel::SoundDefine {

/// Slows music and effects at the end of a battle.
inline constexpr char AISAC_BATTLE_FINISH_SLOW[] = "FINISH_SLOW";
inline constexpr char AISAC_BGM_BATTLE_TENSION[] = "BGM_BATTLE_TENSION";
inline constexpr char BattleBgmFerverCueName[] = "BGM_fever";
inline constexpr char EnemyCueSheetNamePrefix[] = "EM_Ani_";
inline constexpr char VoiceCueSheetNamePrefix[] = "VOICE_c";
inline constexpr char SoundDomain[] = "Sounds";

} // namespace Tamsel::SoundDefine
