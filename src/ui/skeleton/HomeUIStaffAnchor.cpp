/*
 * Enabling the component looks up the path for its staff id and loads the template; on arrival the
 * figure is copied and its voice sheet loaded. Disabling or destroying the component undoes both
 * through Dispose.
 */
#include "ui/skeleton/HomeUIStaffAnchor.h"

#include "engine/reflect/Describe.h"
#include "masterdata/MasterManager.h"
#include "masterdata/home/UIMasterItem.h"
#include "sound/voices/VoiceManager.h"

namespace Tamsel {

DESCRIBE(HomeUIStaffAnchor) {
    FIELDS(StaffID);
}

void HomeUIStaffAnchor::Load() {
    const auto masters = MasterManager::Current().UIMasterItem;
    if (!masters || StaffID == LoadedID) {
        return;
    }
    Dispose();
    if (const std::string path = masters->GetStaffPath(StaffID).value_or(""); !path.empty()) {
        _spineRes.Load(path, Bind(this, &HomeUIStaffAnchor::OnLoaded));
    }
}

void HomeUIStaffAnchor::OnLoaded(const Ref<Node>& prefab) {
    if (!prefab) {
        return;
    }
    ShowCopy(prefab);
    const auto masters = MasterManager::Current().UIMasterItem;
    // A staff without a sheet name leaves this empty, and the later voice steps are skipped.
    _voiceSheetName = masters ? masters->GetStaffQueSceteName(StaffID).value_or("") : "";
    if (!_voiceSheetName.empty() && VoiceManager::Instance()) {
        VoiceManager::Instance()->LoadCueSheet(_voiceSheetName);
    }
}

// The name must stay until the sheet has been stopped and unloaded, as both calls use it. Clearing
// it last makes a second call, such as destruction after disabling, skip the voice steps.
void HomeUIStaffAnchor::Dispose() {
    DestroyCopy();
    _spineRes.Unload();
    StopVoice();
    if (!_voiceSheetName.empty() && VoiceManager::Instance()) {
        VoiceManager::Instance()->UnloadCueSheet(_voiceSheetName);
    }
    LoadedID = 0;
    _voiceSheetName.clear();
}

void HomeUIStaffAnchor::PlayVoice(const std::string& name) const {
    // A staff without a voice sheet plays no voice, and neither does one whose figure is still on its way.
    if (_voiceSheetName.empty() || !VoiceManager::Instance()) {
        return;
    }
    VoiceManager::Instance()->PlaySpeakerLine(_voiceSheetName, name);
}

void HomeUIStaffAnchor::StopVoice() const {
    if (!_voiceSheetName.empty() && VoiceManager::Instance()) {
        VoiceManager::Instance()->Stop(_voiceSheetName);
    }
}

} // namespace Tamsel
