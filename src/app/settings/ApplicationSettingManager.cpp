/*
 * Each call reads the chosen environment afresh, so the identifiers, notice pages and file folders
 * follow UseEnvironment without any result being kept here.
 */
#include "app/settings/ApplicationSettingManager.h"

namespace Tamsel {

std::string ApplicationSettingManager::GetRuntimeManifestUrl() {
    // The two parts are joined as they are, so the domain must end with a slash, as the default
    // addresses do, and the path must not begin with one.
    return GetApiDomain() + AssetBundleSetting().AssetBundlesWholeResourcesURL;
}

void ApplicationSettingManager::SetEntryPoints(const std::string&, const std::string&) {
    throw std::logic_error("SetEntryPoints is not implemented for the development configuration");
}

std::string ApplicationSettingManager::GetNoticeURL(const std::string& testPage, const std::string& page) {
    return GetNoticeTopURL() + "/" + (UsesLiveNotices() ? page : testPage);
}

std::string ApplicationSettingManager::GetQuillServiceId() {
    return Environment() == BuildEnvironment::Staging ? "7722" : "0101";
}

std::string ApplicationSettingManager::GetQuillWebServiceId() {
    return Environment() == BuildEnvironment::Staging ? "DpT3OyRhAowz" : "IrVfFLD9AwIeOz";
}

bool ApplicationSettingManager::IsForcePlayTutorial(int guideId) {
    return ApplicationSetting().IsForcePlayTutorial && guideId == ApplicationSetting().TutorialGuideId;
}

bool ApplicationSettingManager::UsesLiveNotices() {
    // Any other environment, such as Develop or Local, gets the test page and the test host.
    return Environment() == BuildEnvironment::Staging || Environment() == BuildEnvironment::Production;
}

std::string ApplicationSettingManager::ExternalFolder(std::string_view name) {
    // The switch for local sounds also governs movies. When it is on, the name is dropped;
    // otherwise "Sounds" after the default path gives "contents/ExternalFiles/Sounds/".
    return IsUseLocalSoundAssets() ? GetExternalFileDomain() : fmt::format("{}{}/", GetExternalFileDomain(), name);
}

} // namespace Tamsel
