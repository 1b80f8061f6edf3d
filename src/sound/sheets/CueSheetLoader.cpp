/*
 * Turns a load setting into a sheet held by the audio engine, asking the engine first and going to
 * the files second.
 */
#include "sound/sheets/CueSheetLoader.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "platform/files/Files.h"
#include "sound/sheets/ICueSheetLoadSetting.h"

namespace Tamsel {

std::shared_ptr<const Engine::CueSheet> CueSheetLoader::Load() const {
    if (auto held = Engine::Audio::FindCueSheet(_setting.CueSheetName())) {
        return held;
    }
    const auto acbPath = _setting.GetAcbFilePath();
    const auto awbPath = _setting.GetAwbFilePath();
    // Only the sheet file is checked here; the wave bank's path is handed to the engine unchecked.
    if (!acbPath || !Platform::Files::Exists(*acbPath)) {
        return nullptr;
    }
    auto sheet = Engine::Audio::AddCueSheet(_setting.CueSheetName(), *acbPath, awbPath);
    // The file exists but gave no sheet, so it is treated as damaged. A missing file has already
    // returned above and deletes nothing.
    if (!sheet) {
        Engine::Log::Warning("The cue sheet {} is deleted, to be fetched again.", _setting.CueSheetName());
        _setting.ForgetDamagedFiles();
    }
    return sheet;
}

} // namespace Tamsel
