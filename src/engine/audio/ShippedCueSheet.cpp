/*
 * Adds a cue sheet to Audio on being enabled and removes it by the same name on being disabled; a
 * registered configuration stays.
 */
#include "engine/audio/ShippedCueSheet.h"

#include "engine/assets/Resources.h"
#include "engine/audio/Audio.h"
#include "engine/reflect/Describe.h"

namespace Engine {

DESCRIBE(ShippedCueSheet) {
    FIELDS(_name, _file, _waveBank, _configuration);
}

void ShippedCueSheet::WhenEnabled() {
    if (const auto configuration = Resources::FindFile(_configuration)) {
        Audio::RegisterConfiguration(*configuration);
    }
    // A sheet file that is not found is passed under its plain name.
    Audio::AddCueSheet(_name, Resources::FindFile(_file).value_or(_file), Resources::FindFile(_waveBank));
}

void ShippedCueSheet::WhenDisabled() {
    Audio::RemoveCueSheet(_name);
}

} // namespace Engine
