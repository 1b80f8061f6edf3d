/*
 * Answers from plain members and constants, with only the links coming from a settings object.
 * SetEntryPoints fills the four address strings and the getters merely return them, so it has to
 * run before an address is used. Calling it again replaces all four together.
 */
#pragma once

#include "app/settings/CommonApplicationSettingManager.h"

namespace Tamsel {

/// The shipped configuration. It knows no server until the gate file has named one.
class ClientApplicationSettingManager final : public CommonApplicationSettingManager {
public:
    std::string GetApiDomain() override { return _apiDomain; }
    std::string GetCdnDomain() override { return _cdnDomain; }
    // Uses the constant path, so a different path in a shipped AssetBundleSetting has no effect
    // here. Before SetEntryPoints the result is just "api/v1/whole_resources", without a host.
    std::string GetRuntimeManifestUrl() override { return _apiDomain + AssetBundleSetting::DefaultManifestPath; }
    std::string GetEnvironmentName() override { return EnumToString(BuildEnvironment::Production); }
    void SetEntryPoints(const std::string& api, const std::string& cdn) override;
    std::string GetMovieAssetPath() override { return _movieBaseUrl; }
    std::string GetSoundAssetPath() override { return _soundBaseUrl; }
    std::string GetNoticeTopURL() override { return Links().Notice; }
    std::string GetNoticeURL(const std::string& testPage, const std::string& page) override;
    std::string GetQuillServiceId() override { return _quillServiceId; }
    std::string GetQuillWebServiceId() override { return _quillWebServiceId; }

    void SetTutorialOn(bool flag) override { _isTutorialOn = flag; }
    bool IsTutorialOn() override { return _isTutorialOn; }

    // Players get no development switch.
    bool IsFeverFull() override { return false; }
    // Fixed answers like this one never consult ApplicationSetting, so a settings object that
    // turns a switch on changes nothing in this configuration.
    bool IsMultiPlayDebugWork() override { return false; }
    bool IsSinglePlayStampDisable() override { return false; }
    bool IsSkillFull() override { return false; }
    bool IsSkillFast() override { return false; }
    bool IsUseAssetBundleSimulator() override { return false; }
    bool IsUseLocalDb() override { return false; }
    bool IsUseLocalSoundAssets() override { return false; }
    bool IsForcePlayTutorial(int) override { return false; }

private:
    std::string _quillServiceId = "4980";
    std::string _quillWebServiceId = "UFP5Tof4XDR1ZB";
    // Empty until SetEntryPoints runs; afterwards both folder addresses end with a slash.
    std::string _soundBaseUrl;
    std::string _movieBaseUrl;
    std::string _apiDomain;
    std::string _cdnDomain;
    // Starts on, while the default in ApplicationSetting is off.
    bool _isTutorialOn = true;
};

} // namespace Tamsel
