#pragma once

#include "Prelude.h"
#include "api/client/MainRequests.h"

namespace Tamsel {

class CommonInfoWindow;
class CommonItemIconFactory;
class IApplicationSettingManager;
class IAssetBundleFacade;
class INetworkManager;
class IncreaseDispFactory;
class RewardWindow;
class UIUtilIconSetting;
class UserData;

/// The services, common windows and the busy indicator that the main manager holds, for a file that needs nothing
/// else of the manager. Each asks the manager as its own getter would: like `GameMainManager::Instance()->...`, it
/// throws a null reference while there is no manager, and gives what the manager holds, null included.
class MainServices {
public:
    /// Whether the main manager is up.
    static bool Available();

    static const std::shared_ptr<INetworkManager>& NetworkManager();
    static const std::shared_ptr<IApplicationSettingManager>& ApplicationSettingManager();
    static const std::shared_ptr<IAssetBundleFacade>& AssetBundleFacade();
    static const std::shared_ptr<Tamsel::UserData>& UserData();

    static const std::shared_ptr<const UIUtilIconSetting>& IconDisp();
    static const Ref<CommonItemIconFactory>& CmnIconFactory();
    static const Ref<Tamsel::IncreaseDispFactory>& IncreaseDispFactory();
    static const Ref<CommonInfoWindow>& InfoWnd();
    static const Ref<RewardWindow>& RewardWnd();
    static const Ref<RewardWindow>& GorgeousRewardWnd();

    /// The usual parent of dialogs.
    static const Ref<Node>& WndAnchor();

    /// The manager's request wrapper, which the typed `MainRequests::SendRequest` runs.
    static Routine RunRequest(MainRequests::Sender send, Action<> deliver);

    /// The busy indicator: a flag, not a count.
    static bool NowLoading();
    static void SetNowLoading(bool loading);
};

} // namespace Tamsel
