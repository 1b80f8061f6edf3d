/*
 * Answers every query from settings objects that are loaded on first use and then kept.
 * Environment() takes UseEnvironment from ApplicationSetting, and the domain getters hand it to
 * For() of their own settings object, so one field moves the API, CDN and external file addresses
 * together. The debug switches read the same ApplicationSetting, and SetTutorialOn writes to it,
 * so a later IsTutorialOn sees the change.
 */
#pragma once

#include "app/settings/CommonApplicationSettingManager.h"

namespace Tamsel {

/// The development configuration: it does without the gate and reads the chosen environment from settings objects.
class ApplicationSettingManager final : public CommonApplicationSettingManager {
public:
    // Returns a mutable reference, unlike the three accessors below, because SetTutorialOn writes
    // through it. The type is qualified since inside this class the plain name means the method.
    Tamsel::ApplicationSetting& ApplicationSetting() { return Cached(_applicationSetting); }
    const Tamsel::ApiEndPointSetting& ApiEndPointSetting() { return Cached(_apiEndPointSetting); }
    const Tamsel::AssetBundleSetting& AssetBundleSetting() { return Cached(_assetBundleSetting); }
    const Tamsel::ExternalFileSetting& ExternalFileSetting() { return Cached(_externalFileSetting); }

    std::string GetApiDomain() override { return ApiEndPointSetting().For(Environment()); }
    // Only the API setting has an address of its own for Develop2; there this getter and
    // GetExternalFileDomain fall back to the local address.
    std::string GetCdnDomain() override { return AssetBundleSetting().For(Environment()); }
    std::string GetExternalFileDomain() { return ExternalFileSetting().For(Environment()); }
    std::string GetRuntimeManifestUrl() override;
    std::string GetEnvironmentName() override { return EnumToString(Environment()); }

    /// Throws: this configuration has no gate step.
    void SetEntryPoints(const std::string& api, const std::string& cdn) override;
    std::string GetMovieAssetPath() override { return ExternalFolder("Movies"); }
    std::string GetSoundAssetPath() override { return ExternalFolder("Sounds"); }
    // The base class builds the licence and credit addresses on this override, so they switch
    // between the live and test hosts as well.
    std::string GetNoticeTopURL() override { return UsesLiveNotices() ? Links().Notice : Links().TestNotice; }
    std::string GetNoticeURL(const std::string& testPage, const std::string& page) override;
    std::string GetQuillServiceId() override;
    std::string GetQuillWebServiceId() override;

    bool IsFeverFull() override { return ApplicationSetting().IsFeverFull; }
    bool IsMultiPlayDebugWork() override { return ApplicationSetting().MultiPlayDebugWork; }
    bool IsSinglePlayStampDisable() override { return ApplicationSetting().SinglePlayStampDisable; }
    bool IsSkillFull() override { return ApplicationSetting().IsSkillFull; }
    bool IsSkillFast() override { return ApplicationSetting().IsSkillFast; }
    // Changes only the object in memory; nothing here writes it back to the resource.
    void SetTutorialOn(bool flag) override { ApplicationSetting().TutorialOn = flag; }
    bool IsUseAssetBundleSimulator() override { return ApplicationSetting().UseAssetBundleSimulator; }
    bool IsUseLocalDb() override { return ApplicationSetting().UseLocalDb; }
    bool IsUseLocalSoundAssets() override { return ApplicationSetting().UseLocalSoundAssets; }
    bool IsTutorialOn() override { return ApplicationSetting().TutorialOn; }
    bool IsForcePlayTutorial(int guideId) override;

private:
    BuildEnvironment Environment() { return ApplicationSetting().UseEnvironment; }
    bool UsesLiveNotices();
    std::string ExternalFolder(std::string_view name);

    // Each slot stays null until its accessor first passes it to Cached, so members should be
    // reached through the accessors.
    std::shared_ptr<Tamsel::ApplicationSetting> _applicationSetting;
    std::shared_ptr<Tamsel::ApiEndPointSetting> _apiEndPointSetting;
    std::shared_ptr<Tamsel::AssetBundleSetting> _assetBundleSetting;
    std::shared_ptr<Tamsel::ExternalFileSetting> _externalFileSetting;
};

} // namespace Tamsel
