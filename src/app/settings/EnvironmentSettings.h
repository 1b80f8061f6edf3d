#pragma once

#include "Prelude.h"
#include "engine/assets/Resources.h"
#include "masterdata/enums/SystemEnums.h"

namespace Tamsel {

/// The shipped settings object named as its class, or else one with the defaults.
template <class T> std::shared_ptr<T> LoadSettingOrDefault() {
    const std::shared_ptr<T> shipped = Resources::Load<T>(T::ResourceName);
    return shipped ? shipped : std::make_shared<T>();
}

/// The switches of the development configuration.
class ApplicationSetting : public Asset {
    DESCRIBED(ApplicationSetting, Asset);

public:
    static constexpr char ResourceName[] = "ApplicationSetting";

    BuildEnvironment UseEnvironment = BuildEnvironment::Local;
    bool UseLocalDb = true;
    bool UseAssetBundleSimulator = true;
    bool IsStandAlone = false;
    bool IsFeverFull = false;
    bool IsSkillFull = false;
    bool IsSkillFast = false;
    bool SinglePlayStampDisable = false;
    bool UseLocalSoundAssets = false;
    bool MultiPlayDebugWork = false;
    bool TutorialOn = false;
    bool IsForcePlayTutorial = false;
    int TutorialGuideId = 0;
};

/// One base address for each environment.
class DomainSetting : public Asset {
    DESCRIBED(DomainSetting, Asset);

public:
    const std::string& Local() const { return _local; }
    const std::string& Develop() const { return _develop; }
    const std::string& Staging() const { return _staging; }
    const std::string& Production() const { return _production; }

    /// The local address for an environment without one of its own.
    virtual const std::string& For(BuildEnvironment environment) const;

protected:
    /// The defaults are development addresses that end with `path`.
    explicit DomainSetting(std::string_view path);

private:
    std::string _local;
    std::string _develop;
    std::string _staging;
    std::string _production;
};

/// Where the API is.
class ApiEndPointSetting : public DomainSetting {
    DESCRIBED(ApiEndPointSetting, DomainSetting);

public:
    static constexpr char ResourceName[] = "ApiEndPointSetting";

    ApiEndPointSetting() : DomainSetting("") {}

    const std::string& Develop2() const { return _develop2; }
    const std::string& For(BuildEnvironment environment) const override;

private:
    std::string _develop2 = "https://develop2.tamsel.example/";
};

/// Where the asset bundles are.
class AssetBundleSetting : public DomainSetting {
    DESCRIBED(AssetBundleSetting, DomainSetting);

public:
    static constexpr char ResourceName[] = "AssetBundleSetting";
    static constexpr char DefaultManifestPath[] = "api/v1/whole_resources";

    AssetBundleSetting() : DomainSetting("contents/") {}

    std::string AssetBundlesWholeResourcesURL = DefaultManifestPath;
    std::string AssetBundlesPreloadableURL = "api/v1/preloadable_resources";
};

/// Where the sounds, voices and movies are.
class ExternalFileSetting : public DomainSetting {
    DESCRIBED(ExternalFileSetting, DomainSetting);

public:
    static constexpr char ResourceName[] = "ExternalFileSetting";

    ExternalFileSetting() : DomainSetting("contents/ExternalFiles/") {}
};

/// The pages outside the game that its menus lead to.
class LinkSetting : public Asset {
    DESCRIBED(LinkSetting, Asset);

public:
    static constexpr char ResourceName[] = "LinkSetting";

    std::string Notice = "https://tamsel.example/notice";
    std::string TestNotice = "https://test.tamsel.example/notice";
    std::string Store = "https://store.example/tamsel";
    std::string TermsOfService = "https://quill.example/terms";
    std::string MoneySettlement = "https://quill.example/payment-services";
    std::string SpecifiedCommerce = "https://quill.example/commercial-transactions";
    std::string Twitter = "https://social.example/tamsel";
    std::string FAQ = "https://tamsel.example/faq";
};

} // namespace Tamsel
