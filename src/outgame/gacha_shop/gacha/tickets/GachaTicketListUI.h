#pragma once

#include "Prelude.h"
#include "masterdata/icons/ItemIconCtrl.h"
#include "outgame/gacha_shop/gacha/list/GachaScreenUI.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "ui/lists/UISImpleScrollViewCtrl.h"
#include "ui/text/UITextCtrl.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel {
class UIButtonObj;
} // namespace Tamsel

namespace Tamsel::Gacha {

/// One way of drawing with a ticket that the player owns: the ticket, how many, and the gacha's detail, rates and draw.
class GachaTicketNodeUI : public Component {
    DESCRIBED(GachaTicketNodeUI, Component);

public:
    void Set(const ItemID& ticket, int owned, Action<> onDetail, Action<> onRates, Action<> onDraw);
    const ItemIconCtrl& TicketIcon() const { return _itemIcon; }

private:
    void WhenDisabled() override;
    void WhenDestroyed() override;

    UITextCtrl _title;
    ItemIconCtrl _itemIcon;
    UITextCtrl _have;
    UIButtonCtrl _detail;
    UIButtonCtrl _percentages;
    Ref<UIButtonObj> _use;
};

/// The panel of the ticket gachas, which never appear as pages: a line for each pattern whose ticket the player owns.
/// It only reports the choice; the screen runs the detail page, the rates and the draw.
class GachaTicketListUI : public Component {
    DESCRIBED(GachaTicketListUI, Component);

public:
    using GachaList = UISImpleScrollViewCtrl<std::shared_ptr<const GachaPattern>>;

    void Init(std::vector<std::shared_ptr<const GachaMasterPack>> packs, int focus);
    void Add(std::shared_ptr<const GachaPattern> dto, int focus);
    void PlayIn();
    void PlayOut();
    void Dispose();
    bool Active() const { return true; }
    int Lines() const { return _gachaList.Length(); }
    bool ShowsEmptyNotice() const { return _emptyNotice->ActiveSelf(); }

    Action<int> OnDetailBtn;
    Action<int> OnParcentageBtn;
    Action<std::shared_ptr<const GachaPattern>> OnRolling;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    bool OnBackButton();

    Ref<AnimatorCtrl> _anime;
    GachaList _gachaList;
    Ref<Node> _emptyNotice;
    UIButtonCtrl _close;
};

} // namespace Tamsel::Gacha
