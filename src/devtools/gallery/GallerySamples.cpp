/*
 * Builds a character pack from a table row by copying the row's values into a new owned record and
 * wrapping that record.
 */
#include "devtools/gallery/GallerySamples.h"

#include "masterdata/character/CharacterRows.h"
#include "userdata/records/OwnedRecords.h"
#include "userdata/status/StatusUICharaParamPack.h"

namespace Tamsel {
namespace {

constexpr int SampleLevel = 12;

} // namespace

CharacterPack SampleCharacter(const PlayerCharacterMaster& row) {
    const auto record = std::make_shared<UserCharacter>();
    record->CharaID = row.Id;
    record->Rarity = row.Rarity;
    record->Level = SampleLevel;
    // The stats are the row's own numbers, not scaled to the sample level.
    record->Hp = row.Hp;
    record->Atk = row.Attack;
    record->Def = row.Defance;
    record->Heal = row.Heal;
    record->CriticalRatio = row.CriticalRatio;
    record->CriticalScale = row.CriticalScale;
    return StatusUICharaParamPack::Create(record, true);
}

} // namespace Tamsel
