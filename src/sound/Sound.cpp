/*
 * Recognises sound files by extension and builds cue and sheet names from numeric ids.
 */
#include "sound/Sound.h"

#include "engine/format/Format.h"
#include "sound/SoundDefine.h"

namespace Tamsel::Sound {

bool IsSoundFile(std::string_view fileName) {
    // Without a dot, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    const std::string_view extension = fileName.substr(fileName.rfind('.') + 1);
    return extension == "acb" || extension == "awb" || extension == "acf";
}

std::string Utils::GetVoiceCueSheetName(int characterId) {
    return fmt::format("{}{}", SoundDefine::VoiceCueSheetNamePrefix, characterId);
}

std::string Utils::GetScenarioVoiceCueSheetName(int scenarioId) {
    // Pads with zeros to six digits: 42 becomes "000042".
    return Engine::Format("{0:D6}", scenarioId);
}

std::string Utils::GetEnemySeCueName(int soundId, std::string_view cueName) {
    return fmt::format("{}_{}", soundId, cueName);
}

} // namespace Tamsel::Sound
