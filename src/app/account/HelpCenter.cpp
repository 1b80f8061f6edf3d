/*
 * Chooses the route to customer service at the moment of the call, by whether the network manager
 * counts the player as logged in.
 */
#include "app/account/HelpCenter.h"

#include "api/client/INetworkManager.h"
#include "app/main/GameMainManager.h"
#include "engine/host/Device.h"
#include "framework/settings/AuthSettings.h"
#include "framework/settings/Deployment.h"
#include "platform/publisher/VHAccount.h"

namespace Tamsel {

void QuillHelpCenter::Start() {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    IApplicationSettingManager& settings = *main->ApplicationSettingManager();
    if (main->NetworkManager()->IsLogined()) {
        VHA::VHAccount::Instance()->ShowHelpCenter(
            {{"gameVersion", KestroFW::AuthSettings::AUTH_APP_VERSION}, {"gameSN", settings.GetQuillServiceId()}});
    } else {
        // The path is appended without a separator, so inquiryUrl has to end with its own slash.
        // The id here is the web service's, not the one given to the SDK.
        Device::OpenUrl(KestroFW::Deployment::Current().inquiryUrl +
                        "cc/report/guest/write?client_id=" + settings.GetQuillWebServiceId());
    }
}

} // namespace Tamsel
