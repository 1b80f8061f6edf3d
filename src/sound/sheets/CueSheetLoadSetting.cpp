/*
 * Guards the name of a fixed sheet and looks for its file on disk.
 */
#include "sound/sheets/CueSheetLoadSetting.h"

#include "platform/files/Files.h"
#include "sound/SoundManager.h"

namespace Tamsel {

void CueSheetLoadSetting::SetCueSheetName(std::string name) {
    throw std::logic_error(fmt::format("the fixed cue sheet {} cannot be renamed to {}", CueSheetName(), name));
}

bool CueSheetLoadSetting::ExistsLocalFile() const {
    // A name that gives no path counts as a missing file. The wave bank is not looked at.
    const auto path = SoundManager::Instance()->GetLocalFilePath(_acbName);
    return path && Platform::Files::Exists(*path);
}

} // namespace Tamsel
