#pragma once

#include "masterdata/item/ItemID.h"
#include "ui/windows/ItemSellWindow.h"

namespace Tamsel {

// The keys of the window's buttons; any other closes it.
inline constexpr const char* SellKey = "Sell";
inline constexpr const char* UseKey = "Use";

/// One item's detail; unless it is only that, with a chooser for how many to sell.
class ItemSellWindow::FormMonoItem : public FormBase {
public:
    FormMonoItem(const ItemID& item, bool detailOnly) : Item(item), DetailOnly(detailOnly) {}

    void Make(ItemSellWindow& window, const Ref<Node>& folder) override;
    Routine SellProccess(Action<> end) override;

private:
    /// Gives the path at which the item is used, if it has one.
    std::optional<std::string> ListLinks();
    void Choose(int count);
    void Follow(std::string path);

    ItemID Item;
    bool DetailOnly;
    int SelectedNum = 0;
    bool EnableUseButton = false;
    Ref<ItemSellWindow> _window;
};

/// The sale of every unit of several items.
class ItemSellWindow::FormItems : public FormBase {
public:
    explicit FormItems(std::vector<ItemID> items) : Items(std::move(items)) {}

    void Make(ItemSellWindow& window, const Ref<Node>& folder) override;
    Routine SellProccess(Action<> end) override;

private:
    std::vector<ItemID> Items;
};

/// The sale of several pieces of equipment.
class ItemSellWindow::FormEquips : public FormBase {
public:
    explicit FormEquips(std::vector<int64_t> equips) : Equips(std::move(equips)) {}

    void Make(ItemSellWindow& window, const Ref<Node>& folder) override;
    Routine SellProccess(Action<> end) override;

private:
    std::vector<int64_t> Equips;
};

} // namespace Tamsel
