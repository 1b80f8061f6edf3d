#pragma once

#include "Prelude.h"
#include "util/playback/AnimatorCtrl.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {

class ItemID;
class UIItemIcon;
struct UserItemDataResponse;
} // namespace Tamsel

namespace Tamsel::Gacha {

/// One prize of a draw's result: its icon, posed as the kind it is until it opens, and what a crew member met again
/// was converted into.
class GachaPrizeIcon : public Component {
    DESCRIBED(GachaPrizeIcon, Component);

public:
    /// Made on first use.
    Ref<UIItemIcon> Icon();
    void SetItemID(const ItemID& item);
    void SetNum(int num);
    void SetChange(const UserItemDataResponse& item);
    bool HasChange() const { return _change; }
    void Open();
    void Dispose();

private:
    void ChangeDisplay(const ItemID& item);

    Ref<AnimatorCtrl> _animator;
    Ref<UIItemIcon> _changeItem;
    Ref<Node> _iconAnchor;
    bool _change = false;
    Ref<UIItemIcon> _mainIcon;
};

/// The line that names an extra that came with the draw.
class GachaBonusItemUI : public AnimatorCtrl {
    DESCRIBED(GachaBonusItemUI, AnimatorCtrl);

public:
    void SetBonusItemText(const ItemID& itemId, int num);

private:
    Ref<Text> _bonusItemText;
};

} // namespace Tamsel::Gacha
