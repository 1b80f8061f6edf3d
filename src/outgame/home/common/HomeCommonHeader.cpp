/*
 * Fills the common header and runs the profile panel that opens from it. The setters write what
 * HomeCommon hands them, while the emblem and purchase buttons are wired once on creation. A tap
 * on the emblem requests the profile, and the answer comes back to OpenProfile, which plays the
 * panel in. The loading display goes up with the request and comes down in OpenProfile, on either
 * of its paths.
 */
#include "outgame/home/common/HomeCommonHeader.h"

#include "api/client/INetworkManager.h"
#include "api/records/UserRecords.h"
#include "app/main/GameMainManager.h"
#include "app/scene/GameSceneManager.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "outgame/home/common/HomeCommon.h"
#include "outgame/home/menu/HomeMenuWindow.h"
#include "outgame/home/profile/UserProfileWindow.h"
#include "ui/buttons/UIButtonObj.h"
#include "ui/icons/items/UIItemIcon.h"
#include "userdata/UserStatus.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel::Home {
namespace {

void ShowAmount(const Ref<Text>& label, int count) {
    // Groups the digits by thousands and keeps a lone zero: 1234567 becomes 1,234,567 and 0 stays
    // 0.
    ComponentEx::SetText(label, Format("{0:#,0}", count));
}

} // namespace

DESCRIBE(HomeCommonHeader) {
    FIELDS(_userRank, _gemNum, _goldNum, _soulNum, _emblemButton, _helpBtn, _purchaseButton, _homeHeaderTitleObject,
           _homeHeaderTitleText, _homeHeaderGradation);
    OPTIONAL_FIELDS(_userName, _emblemIcon, _homeProfile, _userProfile);
}

void HomeCommonHeader::WhenCreated() {
    _purchaseButton.SetListener(Bind(this, &HomeCommonHeader::OpenPurchase));
    _emblemButton.SetListener(Bind(this, &HomeCommonHeader::GetProfile));
}

void HomeCommonHeader::SetUserRank(int rank) {
    ComponentEx::SetText(_userRank, rank);
}

void HomeCommonHeader::SetUserName(const std::string& name) {
    ComponentEx::SetText(_userName, name);
}

void HomeCommonHeader::SetGemNum(int count) {
    ShowAmount(_gemNum, count);
}

void HomeCommonHeader::SetSoulNum(int count) {
    ShowAmount(_soulNum, count);
}

void HomeCommonHeader::SetGoldNum(int count) {
    ShowAmount(_goldNum, count);
}

void HomeCommonHeader::SetEmblemIcon(const ItemID& emblem) {
    if (_emblemIcon) {
        _emblemIcon->SetItemID(emblem);
        // The picture may have been let go while no screen showed the header: it loads again only when asked.
        ItemIconDistributor::Apply();
    }
}

std::string HomeCommonHeader::HomeHeaderTitle() const {
    return _homeHeaderTitleText->GetText();
}

void HomeCommonHeader::SetHomeHeaderTitle(const std::string& title) {
    _homeHeaderTitleObject->SetActive(!title.empty());
    _homeHeaderGradation->SetActive(!title.empty());
    // Written even when empty, so HomeHeaderTitle does not return the title of the screen before.
    _homeHeaderTitleText->SetText(title);
}

void HomeCommonHeader::SetHelp(bool shown) {
    _helpBtn->SetActive(shown);
    // The listener goes with the button: a hidden one has none, so the tips cannot be opened
    // through it.
    _helpBtn->SetListener(shown ? Action<>([] { GameSceneManager::Instance()->OpenTips(); }) : nullptr);
}

void HomeCommonHeader::OpenPurchase() {
    HomeCommon::Instance()->OpenPurchaseUI();
}

void HomeCommonHeader::GetProfile() {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    main->SetNowLoading(true);
    main->NetworkManager()->GetUserProfile(UserStatus::Current()->Friendcode,
                                           Bind(this, &HomeCommonHeader::OpenProfile));
    // Closing is wired before the answer arrives; OpenProfile does the same for the inner profile
    // window, so either one closes the panel.
    if (_homeProfile) {
        _homeProfile->OnClose = Bind(this, &HomeCommonHeader::CloseProfile);
    }
}

void HomeCommonHeader::OpenProfile(const std::shared_ptr<UserProfileResponse>& response) {
    // An empty answer opens nothing.
    if (!response || !_homeProfile || !_userProfile) {
        GameMainManager::Instance()->SetNowLoading(false);
        return;
    }
    _userProfile->Init(*response, true);
    _userProfile->OnClose = Bind(this, &HomeCommonHeader::CloseProfile);
    _homeProfile->Play("In");
    // The panel takes the back key while it is shown, and CloseProfile gives it back.
    _homeProfile->TakeBackKey(true);
    // The loading display stays until the panel has come in. The handler then removes itself, or
    // it would run again at the end of the "Out" animation.
    _homeProfile->OnAnimationEnd().Set(Bind(this, [this] {
        GameMainManager::Instance()->SetNowLoading(false);
        _homeProfile->OnAnimationEnd().Set(nullptr);
    }));
}

void HomeCommonHeader::CloseProfile() {
    if (_homeProfile) {
        _homeProfile->TakeBackKey(false);
        _homeProfile->Play("Out");
    }
}

} // namespace Tamsel::Home
