#include "sound/media/MediaManager.h"

#include "api/client/ApiServices.h"
#include "api/client/INetworkManager.h"
#include "api/records/MediaRecords.h"
#include "engine/reflect/Describe.h"
#include "framework/FrameworkServices.h"
#include "framework/settings/IApplicationSettingManager.h"

namespace Tamsel {
namespace {

bool IsLoggedIn() {
    return FrameworkServices::Available() && ApiServices::NetworkManager() &&
           ApiServices::NetworkManager()->IsLogined();
}

} // namespace

DESCRIBE(MediaManager) {}

Routine MediaManager::InitAndFetchManifest() {
    _audioRuntime = Owner().GetOrAddComponent<Engine::AudioRuntime>();

    // On the way back to the title the old login outlasts the old addresses by a frame or two.
    co_await Until([] { return IsLoggedIn() && !ApiServices::NetworkManager()->ConstructUrl().empty(); });
    ApiServices::NetworkManager()->GetExternalResources(Bind(this, [this](const Answer<MediaFileManifest>& manifest) {
        // An empty answer counts as one without lists, so that nobody waits for them in vain.
        SetMediaFileInfos(manifest ? manifest->ResourceInfos : std::vector<MediaFileInfo>());
    }));
}

void MediaManager::SetMediaFileInfos(const std::vector<MediaFileInfo>& infos) {
    _mediaFileInfos = std::make_shared<std::vector<MediaFileInfo>>(infos);
}

std::optional<std::string> MediaManager::GetResourcesListURL(MediaFileCategory category) const {
    if (!_mediaFileInfos) {
        return std::nullopt;
    }
    const auto list = std::ranges::find(*_mediaFileInfos, category, &MediaFileInfo::Category);
    if (list == _mediaFileInfos->end()) {
        return std::nullopt;
    }
    const std::string domain = FrameworkServices::ApplicationSettingManager()->GetCdnDomain();
    return fmt::format("{}{}?v={}", domain, list->ListDownloadUrl, list->ListRevision);
}

} // namespace Tamsel
