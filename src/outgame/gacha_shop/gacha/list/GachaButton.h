#pragma once

#include "Prelude.h"
#include "masterdata/icons/ItemIconCtrl.h"
#include "masterdata/shop/GachaMasterItem.h"
#include "ui/buttons/UIButtonCtrl.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Tamsel::Gacha {

using GachaPattern = GachaMasterItem::GachaMasterPack::GachaPattern;

/// One way of drawing on a page: how many prizes, for how much of what.
class GachaButton : public Component {
    DESCRIBED(GachaButton, Component);

public:
    void SetMaster(std::shared_ptr<const GachaPattern> pattern);
    const std::shared_ptr<const GachaPattern>& Master() const { return _master; }
    /// Registers the icon again, after the page came back into view.
    void Reuse();
    UIButtonCtrl& Button() { return _btn; }

private:
    void WhenDisabled() override;

    Ref<Text> _buttonText;
    Ref<Text> _num;
    Ref<Text> _subText;
    Ref<Node> _oneTimeOnlyIcon;
    ItemIconCtrl _icon;
    UIButtonCtrl _btn;
    std::shared_ptr<const GachaPattern> _master;
};

/// The picture at the top of a page.
class GachaBannerUI : public Component {
    DESCRIBED(GachaBannerUI, Component);

public:
    void SetBannerColor(Color color);

private:
    Ref<Image> _gachaBanner;
};

} // namespace Tamsel::Gacha
