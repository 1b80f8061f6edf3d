/*
 * Names the fields of the settings classes for reflection and picks the base address for an
 * environment. DomainSetting derives four default addresses from one path, and ApiEndPointSetting
 * checks for a fifth before leaving the choice to it.
 */
#include "app/settings/EnvironmentSettings.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(ApplicationSetting) {
    FIELDS(UseEnvironment, UseLocalDb, UseAssetBundleSimulator, IsStandAlone, IsFeverFull, IsSkillFull, IsSkillFast,
           SinglePlayStampDisable, UseLocalSoundAssets, MultiPlayDebugWork, TutorialOn, IsForcePlayTutorial,
           TutorialGuideId);
}

DESCRIBE(DomainSetting) {
    FIELDS(_local, _develop, _staging, _production);
}

// The path must bring its own trailing slash, because callers append names directly: "contents/"
// gives an address ending in "/contents/", and an empty path leaves the host and one slash.
DomainSetting::DomainSetting(std::string_view path)
    : _local(fmt::format("https://localhost/{}", path)),
      _develop(fmt::format("https://develop.tamsel.example/{}", path)),
      _staging(fmt::format("https://staging.tamsel.example/{}", path)),
      _production(fmt::format("https://tamsel.example/{}", path)) {}

const std::string& DomainSetting::For(BuildEnvironment environment) const {
    switch (environment) {
    case BuildEnvironment::Develop:
        return Develop();
    case BuildEnvironment::Staging:
        return Staging();
    case BuildEnvironment::Production:
        return Production();
    // Local arrives here, and so does Develop2 for the classes that do not override this method.
    default:
        return Local();
    }
}

DESCRIBE(ApiEndPointSetting) {
    FIELDS(_develop2);
}

const std::string& ApiEndPointSetting::For(BuildEnvironment environment) const {
    // The qualified call skips virtual dispatch; a plain For(environment) would call this override
    // again without end.
    return environment == BuildEnvironment::Develop2 ? Develop2() : DomainSetting::For(environment);
}

DESCRIBE(AssetBundleSetting) {
    FIELDS(AssetBundlesWholeResourcesURL, AssetBundlesPreloadableURL);
}

DESCRIBE(ExternalFileSetting) {}

DESCRIBE(LinkSetting) {
    FIELDS(Notice, TestNotice, Store, TermsOfService, MoneySettlement, SpecifiedCommerce, Twitter, FAQ);
}

} // namespace Tamsel
