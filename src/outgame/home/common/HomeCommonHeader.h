#pragma once

#include "ui/buttons/UIButtonCtrl.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {

class ItemID;
class UIButtonObj;
class UIItemIcon;
} // namespace Tamsel

namespace Tamsel {
struct UserProfileResponse;
} // namespace Tamsel

namespace Tamsel::Home::Menu {
class HomeMenuWindow;
} // namespace Tamsel::Home::Menu

namespace Tamsel::Home {

using Menu::HomeMenuWindow;
class UserProfileWindow;

/// What the common header shows: the player's rank, emblem and currencies, and the screen's title.
class HomeCommonHeader : public Component {
    DESCRIBED(HomeCommonHeader, Component);

public:
    void SetUserRank(int rank);
    void SetUserName(const std::string& name);
    void SetGemNum(int count);
    void SetSoulNum(int count);
    void SetGoldNum(int count);
    void SetEmblemIcon(const ItemID& emblem);

    std::string HomeHeaderTitle() const;

    /// An empty title hides its block.
    void SetHomeHeaderTitle(const std::string& title);

    /// Shows the button that opens the screen's tips.
    void SetHelp(bool shown);

    void OpenPurchase();

    /// Fetches the player's own profile and shows it.
    void GetProfile();
    void GetProfileFromOtherScene() { GetProfile(); }

    /// Shows the profile in the header's own panel.
    void OpenProfile(const std::shared_ptr<UserProfileResponse>& response);
    void CloseProfile();

private:
    void WhenCreated() override;

    Ref<Text> _userRank;
    Ref<Text> _userName;
    Ref<Text> _gemNum;
    Ref<Text> _goldNum;
    Ref<Text> _soulNum;
    Ref<UIItemIcon> _emblemIcon;
    UIButtonCtrl _emblemButton;
    Ref<HomeMenuWindow> _homeProfile;
    Ref<UserProfileWindow> _userProfile;
    Ref<UIButtonObj> _helpBtn;
    UIButtonCtrl _purchaseButton;
    Ref<Node> _homeHeaderTitleObject;
    Ref<Text> _homeHeaderTitleText;
    Ref<Node> _homeHeaderGradation;
};

} // namespace Tamsel::Home
