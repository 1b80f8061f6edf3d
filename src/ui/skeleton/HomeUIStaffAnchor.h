#pragma once

#include "framework/assets/AssetBundleResourceCtrl.h"
#include "util/playback/skeleton/SpineAnchorBase.h"

namespace Tamsel {

/// Shows an attendant of a shop or an event, with its voice sheet, for as long as it is enabled.
class HomeUIStaffAnchor : public SpineAnchorBase {
    DESCRIBED(HomeUIStaffAnchor, SpineAnchorBase);

public:
    void PlayVoice(const std::string& name) const;
    void StopVoice() const;
    void Dispose();

    /// Takes the template when it arrives; null is ignored.
    void OnLoaded(const Ref<Node>& prefab);

    /// Read when the component is enabled; 0 shows nobody.
    int StaffID = 0;

    /// 0 whenever nobody is shown, so that a staff id of 0 loads nothing.
    int LoadedID = 0;

private:
    void WhenEnabled() override { Load(); }
    void WhenDisabled() override { Dispose(); }
    void WhenDestroyed() override { Dispose(); }

    void Load();

    AssetBundleResourceCtrl<Node> _spineRes;
    std::string _voiceSheetName;
};

} // namespace Tamsel
