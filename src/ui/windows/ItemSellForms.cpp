/*
 * Fills the sell window with one of three forms: a single item with a chosen count, several items
 * sold with their whole stock, or individual pieces of equipment. Each Make drops the earlier
 * units, joins those it needs to the folder, fills them and binds the buttons last. SellProccess
 * then awaits the sale and calls `end` after it. The single-item form also serves as a detail
 * view, with links to follow and a use button.
 */
#include "ui/windows/ItemSellForms.h"

#include "masterdata/dto/ItemDtos.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/ItemUseEnums.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/item/ItemIDEx.h"
#include "ui/UiServices.h"
#include "ui/icons/items/UIItemIcon.h"
#include "userdata/ItemLinks.h"
#include "userdata/UserData.h"
#include "userdata/records/OwnedRecords.h"

namespace Tamsel {
namespace {

constexpr std::string_view EventPathStart = "Event";

// Zero while there is no current user data.
int OwnedCount(const ItemID& item) {
    const std::shared_ptr<UserData> player = UserData::Current();
    return player ? player->HasItems()[item] : 0;
}

// Strictly above SR, so an SR item itself raises no warning.
bool IsPrecious(const ItemID& item) {
    return ItemIDEx::GetRarity(item) > Rarity::SR;
}

} // namespace

void ItemSellWindow::FormMonoItem::Make(ItemSellWindow& window, const Ref<Node>& folder) {
    _window = window;
    // An item without a price, or one shown for its details only, gets no level, price or warning
    // unit. The code that fills those units depends on the same flag.
    const bool selling = ItemIDEx::GetPriceId(Item) > 0 && !DetailOnly;
    DisposeUnits();
    Joine(folder, window._detail);
    if (selling) {
        Joine(folder, window._level, window._price, window._warning);
    }
    if (window.EnableLink) {
        Joine(folder, window._links);
    }
    Joine(folder, window._btns);

    window._detail.Entity->SetDispHave(!DetailOnly);
    window._detail.Entity->SetItemID(Item);
    ItemIconDistributor::Apply();
    if (selling) {
        window._level.Entity->Init(0, OwnedCount(Item));
        window._level.Entity->OnValueMoved = Bind(this, &FormMonoItem::Choose);
        // Starts at a count of 0, which hides the price and the warning until the player moves the
        // level.
        Choose(0);
    }

    const std::optional<std::string> usePath = window.EnableLink ? ListLinks() : std::nullopt;
    EnableUseButton = usePath.has_value();
    // Hidden here for both cases. When the item can be sold, Choose shows it once the count is
    // above 0.
    ComponentEx::SetActive(window._btns.Entity->Item(SellKey), false);
    BindButtons(*window._btns.Entity, usePath ? Action<>(Bind(this, [this, usePath] { Follow(*usePath); })) : nullptr);
}

// Splits the item's links in two. A link of kind Use is returned as the path for the use button,
// the last one winning if there are several; the others become rows. The list starts hidden and
// appears with its first row, so an item with just a Use link shows no list.
std::optional<std::string> ItemSellWindow::FormMonoItem::ListLinks() {
    CmnAcquisitionLinks& links = *_window->_links.Entity;
    links.Owner().SetActive(false);
    links.OnSelected = Bind(this, [this](const Row<ItemLinkMaster>& link) { Follow(link->Path); });

    std::optional<std::string> usePath;
    for (const Row<ItemLinkMaster>& link : ItemIDEx::GetLinks(Item)) {
        // Event links are left out while the event map is locked, whatever their kind.
        if (link->Path.starts_with(EventPathStart) && UiServices::IsLockedEventMap()) {
            continue;
        }
        if (static_cast<ItemLinkType>(link->Kind) == ItemLinkType::Use) {
            usePath = link->Path;
        } else {
            links.Owner().SetActive(true);
            links.Add(link);
        }
    }
    return usePath;
}

void ItemSellWindow::FormMonoItem::Choose(int count) {
    // Once the form has a result, the count that will be sold no longer changes.
    if (_result != Result::None) {
        return;
    }
    SelectedNum = count;
    const Ref<CmnItemPriceDisp> price = _window->_price.Entity;

    // The price lists its icons only while it is shown.
    ComponentEx::SetActive(price, count > 0);
    price->Clear();
    if (count > 0) {
        price->AddPrice(Item, count);
        price->Apply();
    }
    ComponentEx::SetActive(_window->_warning.Entity, count > 0);
    ComponentEx::SetActive(_window->_btns.Entity->Item(SellKey), count > 0);
    // Selling and using exclude each other: at a count of 3 the sell button shows and this one
    // hides, and back at 0 this one returns if the item has a use path.
    ComponentEx::SetActive(_window->_btns.Entity->Item(UseKey), count == 0 && EnableUseButton);
}

void ItemSellWindow::FormMonoItem::Follow(std::string path) {
    // The jump may close the window, and with it this form.
    const Ref<FormMonoItem> self = this;
    if (_window->EnableLink && _result == Result::None) {
        UiServices::JumpPath(path);
    }
    if (self) {
        self->SetResult(Result::Close);
    }
}

Routine ItemSellWindow::FormMonoItem::SellProccess(Action<> end) {
    co_await UserData::Current()->SellItems({{.Num = SelectedNum, .ItemID = Item}});
    end();
}

void ItemSellWindow::FormItems::Make(ItemSellWindow& window, const Ref<Node>& folder) {
    DisposeUnits();
    Joine(folder, window._caption, window._rearityWarning, window._icons, window._price, window._warning, window._btns);
    window._icons.Entity->SetItemIcons(
        Items, [](const ItemID& item, const Ref<UIItemIcon>& icon) { icon->SetNumAlwaysDisp(OwnedCount(item)); });
    // Each item is priced for all that the player owns: with 12 of one and 3 of another, both
    // amounts go into the total.
    for (const ItemID& item : Items) {
        window._price.Entity->AddPrice(item, OwnedCount(item));
    }
    window._price.Entity->Apply();
    ComponentEx::SetActive(window._rearityWarning.Entity, std::ranges::any_of(Items, IsPrecious));
    BindButtons(*window._btns.Entity);
}

Routine ItemSellWindow::FormItems::SellProccess(Action<> end) {
    std::vector<ItemUserDto> sold;
    for (const ItemID& item : Items) {
        // Counts are read again when the sale starts, not kept from Make.
        sold.push_back({.Num = OwnedCount(item), .ItemID = item});
    }
    co_await UserData::Current()->SellItems(sold);
    end();
}

void ItemSellWindow::FormEquips::Make(ItemSellWindow& window, const Ref<Node>& folder) {
    DisposeUnits();
    Joine(folder, window._caption, window._rearityWarning, window._levelWarning, window._limitbrakeWarning,
          window._icons, window._price, window._warning, window._btns);
    window._icons.Entity->SetItemIcons(Equips);

    bool precious = false;
    bool enhanced = false;
    bool limitBroken = false;
    for (const int64_t uniqueId : Equips) {
        // An id that finds no owned piece adds neither a price nor a warning.
        if (const auto equip = UserData::Current()->HasEquips()[uniqueId]) {
            const ItemID item = ItemID::Equipment(equip->EquipID);
            window._price.Entity->AddPrice(item, 1);
            precious |= IsPrecious(item);
            // Level and limit break both count from 1, so a piece at level 1 with a limit break of
            // 2 raises only the limit break warning. One such piece is enough for the whole
            // selection.
            enhanced |= equip->Level > 1;
            limitBroken |= equip->LimitBreak > 1;
        }
    }
    window._price.Entity->Apply();
    ComponentEx::SetActive(window._rearityWarning.Entity, precious);
    ComponentEx::SetActive(window._levelWarning.Entity, enhanced);
    ComponentEx::SetActive(window._limitbrakeWarning.Entity, limitBroken);
    BindButtons(*window._btns.Entity);
}

Routine ItemSellWindow::FormEquips::SellProccess(Action<> end) {
    co_await UserData::Current()->SellEquip(Equips);
    end();
}

} // namespace Tamsel
