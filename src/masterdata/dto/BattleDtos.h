#pragma once

#include "engine/reflect/Record.h"
#include "masterdata/enums/CharacterTraitsFwd.h"
#include "masterdata/enums/PanelEnumsFwd.h"

#include <vector>

namespace Tamsel {

/// An enemy of a wave, as the server sees it.
struct EnemyDto {
    int WaveCount = 0;
    int WaveSerial = 0;
    int EnemyId = 0;
    uint8_t ModeId = 0;
    Tamsel::Element Element{};
    int Hp = 0;
    int16_t Attack = 0;
    int Heal = 0;
    int16_t DamageCut = 0;
    int MonsterId = 0;

    RECORD(EnemyDto, WaveCount, WaveSerial, EnemyId, ModeId, Element, Hp, Attack, Heal, DamageCut, MonsterId);
};

/// How many panels of one type were cleared.
struct PanelClashData {
    Tamsel::PanelType PanelType{};
    int ClashCount = 0;

    RECORD(PanelClashData, PanelType, ClashCount);
};

/// What happened in a battle; the server judges the side goals by it.
struct BattleRecordDto {
    int ContinueCount = 0;
    int FeverCount = 0;
    int AbilityCount = 0;
    int MaxLink = 0;
    int TotalRound = 0;
    int SkillCount = 0;
    bool IsMulti = false;
    int MaximumDamage = 0;
    float LastHPRatio = 0;
    int ColorBonusCount = 0;
    Engine::Nullable<std::vector<PanelClashData>> PanelClashes;

    RECORD(BattleRecordDto, ContinueCount, FeverCount, AbilityCount, MaxLink, TotalRound, SkillCount, IsMulti,
           MaximumDamage, LastHPRatio, ColorBonusCount, PanelClashes);
};

} // namespace Tamsel
