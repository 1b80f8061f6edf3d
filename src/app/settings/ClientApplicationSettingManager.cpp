/*
 * Stores the API and CDN addresses it is given and derives the sound and movie folders from the
 * CDN one.
 */
#include "app/settings/ClientApplicationSettingManager.h"

namespace Tamsel {

void ClientApplicationSettingManager::SetEntryPoints(const std::string& api, const std::string& cdn) {
    _apiDomain = api;
    _cdnDomain = cdn;
    // The CDN address must end with a slash, since none is added.
    _soundBaseUrl = cdn + "ExternalFiles/Sounds/";
    _movieBaseUrl = cdn + "ExternalFiles/Movies/";
}

std::string ClientApplicationSettingManager::GetNoticeURL(const std::string&, const std::string& page) {
    return GetNoticeTopURL() + "/" + page;
}

} // namespace Tamsel
