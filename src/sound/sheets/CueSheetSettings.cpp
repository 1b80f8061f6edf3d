/*
 * Fills the table of sound categories with its default rows and indexes it by category on demand.
 */
#include "sound/sheets/CueSheetSettings.h"

#include "engine/reflect/Describe.h"
#include "sound/CategoryTable.h"
#include "sound/SoundDefine.h"

namespace Tamsel {
namespace {

enum class WaveBank { No, Yes };

// SE without a wave bank gets the sheet path SoundDomain/SE.acb and no bank path; BGM with one
// gets SoundDomain/BGM.acb and SoundDomain/BGM.awb.
CueSheetSettings::CueSheetSetting RowFor(SoundCategory category, WaveBank waveBank) {
    const std::string name = EnumToString(category);
    const std::string stem = fmt::format("{}/{}", SoundDefine::SoundDomain, name);
    return {category, name, waveBank == WaveBank::Yes ? std::optional(stem + ".awb") : std::nullopt, stem + ".acb"};
}

} // namespace

DESCRIBE(CueSheetSettings) {
    FIELDS(Settings);
}

// ENEMY_ANIMATION_SE, BISHAMON_SE and VOICE_0 to VOICE_3 get no row here, so a lookup in the
// default table must allow for a miss.
CueSheetSettings::CueSheetSettings()
    : Settings{RowFor(SoundCategory::BGM, WaveBank::Yes),        RowFor(SoundCategory::SE, WaveBank::No),
               RowFor(SoundCategory::AMBIENCE, WaveBank::Yes),   RowFor(SoundCategory::STORY_BGM, WaveBank::Yes),
               RowFor(SoundCategory::STORY_SE, WaveBank::No),    RowFor(SoundCategory::STORY_AMBIENCE, WaveBank::Yes),
               RowFor(SoundCategory::STORY_VOICE, WaveBank::No), RowFor(SoundCategory::ANIMATION_SE, WaveBank::No)} {}

const std::map<SoundCategory, CueSheetSettings::CueSheetSetting>& CueSheetSettings::CueSheetSettingDct() const {
    // The map is kept after the first call, so rows changed in Settings later do not show up in
    // it.
    if (!_byCategory) {
        _byCategory = CategoryTable::ToMap(Settings);
    }
    return *_byCategory;
}

} // namespace Tamsel
