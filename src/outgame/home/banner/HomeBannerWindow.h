#pragma once

#include "Prelude.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace Tamsel {
class UIPageScrollRect;
class UIPager;
struct BannerResponse;
} // namespace Tamsel

namespace Tamsel::Home::Banner {

class BannerBoxCtrl;

/// The home screen's carousel of banners, and where each of them leads. What the server sends for a banner is not
/// trusted: a parameter that makes no sense leads to the plain form of its destination.
class HomeBannerWindow final : public Component {
    DESCRIBED(HomeBannerWindow, Component);

public:
    static constexpr char NoticeTitle[] = "info";

    /// A banner whose picture does not arrive is left out.
    void CreateBanner(const std::vector<BannerResponse>& responses);
    void OpenBanner() { PlayAll("In"); }
    void CloseBanner() { PlayAll("Out"); }
    static void OnTapBanner(const BannerResponse& response);

private:
    void AddBox(const BannerResponse& response, std::shared_ptr<const Sprite> sprite);
    void PlayAll(const std::string& state);

    Ref<BannerBoxCtrl> _bannerPrefab;
    Ref<Node> _bannerAnchor;
    Ref<UIPageScrollRect> _pageScrollRect;
    Ref<UIPager> _uiPager;
    std::vector<Ref<BannerBoxCtrl>> _bannerBoxCtrls;

    /// Rises with every rebuild, so that a picture which arrives late makes no box.
    int _generation = 0;
};

} // namespace Tamsel::Home::Banner
