#pragma once

#include "engine/format/DateTime.h"
#include "ui/windows/CommonInfoWindow.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Tamsel {
struct ShopInfo;
class UIItemIcon;
} // namespace Tamsel

namespace Tamsel::Shop {

/// One open shop in the list: its banner, its end and the item that it takes with how many the player has.
class ShopListNode : public Component {
    DESCRIBED(ShopListNode, Component);

public:
    void Set(const ShopInfo& shop, const std::string& remainTextFormat);
    int ShopId() const { return _shopId; }

    /// Whether the end of a shop is near enough to be shown.
    static bool ShowsEnd(int64_t remainTime, DateTime now);

private:
    void WhenDestroyed() override;

    Ref<Image> _banner;
    Ref<Node> _remainUnit;
    Ref<Text> _remainText;
    Ref<Node> _iconAnchor;
    Ref<UIItemIcon> _icon;
    int _shopId = 0;
};

/// The open shops, from which one is entered. The information window shows it until a shop is picked.
class ShopListContents : public Component, public CommonInfoWindow::IStandaloneContents {
    DESCRIBED(ShopListContents, Component);

public:
    static constexpr char ShpBannerPath[] = "Shop/Banner/shopbanner{0}.png";

    bool Active() const override { return static_cast<bool>(thread); }
    void Ready() override;
    const std::vector<Ref<ShopListNode>>& Nodes() const { return _list; }

private:
    Routine Run();
    void Clear();
    void OnShopSelected(int shopId);

    Ref<ShopListNode> _nodePrefab;
    Ref<Node> _content;
    std::vector<Ref<ShopListNode>> _list;
    std::vector<Subscription> _clicks;
    std::string _remainTextFormat = "LimitTimeFormat";
    RoutineHandle thread;
    int selectedShopId = 0;
};

} // namespace Tamsel::Shop
