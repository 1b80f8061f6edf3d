#pragma once

#include "Prelude.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Tamsel {
class SimplePCSpineAnchor;
} // namespace Tamsel

namespace Tamsel::Shop {

/// The character behind the counter, with a line in a balloon, who answers a tap with a motion.
class ShopStaffUI : public Component {
    DESCRIBED(ShopStaffUI, Component);

public:
    /// Nobody for a shop without staff.
    void Init(int shopId);
    void Clear();

    /// False while a tap motion plays, which is then left alone.
    bool PlayTapMotion();

    Action<> OnTap;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;

    Ref<SimplePCSpineAnchor> _spine;
    Ref<Text> _staffName;
    Ref<Text> _message;
    Ref<Node> _balloon;
    Ref<Button> _characterTapBG;
    bool _isTap = false;
    Subscription _tap;
    Subscription _tapEnd;
};

} // namespace Tamsel::Shop
