#include "app/main/MainServices.h"

#include "app/main/GameMainManager.h"

namespace Tamsel {

bool MainServices::Available() {
    return static_cast<bool>(GameMainManager::Instance());
}

const std::shared_ptr<INetworkManager>& MainServices::NetworkManager() {
    return GameMainManager::Instance()->NetworkManager();
}

const std::shared_ptr<IApplicationSettingManager>& MainServices::ApplicationSettingManager() {
    return GameMainManager::Instance()->ApplicationSettingManager();
}

const std::shared_ptr<IAssetBundleFacade>& MainServices::AssetBundleFacade() {
    return GameMainManager::Instance()->AssetBundleFacade();
}

const std::shared_ptr<UserData>& MainServices::UserData() {
    return GameMainManager::Instance()->UserData();
}

const std::shared_ptr<const UIUtilIconSetting>& MainServices::IconDisp() {
    return GameMainManager::Instance()->IconDisp();
}

const Ref<CommonItemIconFactory>& MainServices::CmnIconFactory() {
    return GameMainManager::Instance()->CmnIconFactory();
}

const Ref<IncreaseDispFactory>& MainServices::IncreaseDispFactory() {
    return GameMainManager::Instance()->IncreaseDispFactory();
}

const Ref<CommonInfoWindow>& MainServices::InfoWnd() {
    return GameMainManager::Instance()->InfoWnd();
}

const Ref<RewardWindow>& MainServices::RewardWnd() {
    return GameMainManager::Instance()->RewardWnd();
}

const Ref<RewardWindow>& MainServices::GorgeousRewardWnd() {
    return GameMainManager::Instance()->GorgeousRewardWnd();
}

const Ref<Node>& MainServices::WndAnchor() {
    return GameMainManager::Instance()->WndAnchor();
}

bool MainServices::NowLoading() {
    return GameMainManager::Instance()->NowLoading();
}

void MainServices::SetNowLoading(bool loading) {
    GameMainManager::Instance()->SetNowLoading(loading);
}

} // namespace Tamsel
