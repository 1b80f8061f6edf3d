#pragma once

#include "masterdata/item/ItemID.h"
#include "ui/windows/ICmnWndSetter.h"
#include "ui/windows/units/CmnButtons.h"
#include "ui/windows/units/CmnConsumptionItemLine.h"
#include "ui/windows/units/CmnText.h"

namespace Tamsel {

/// The content of the information window that asks whether to spend a number of an item, before an action that
/// spends it. One object serves every asker through the common layer.
class ItemConsumptionWindow : public Asset, public ICmnWndSetter {
    DESCRIBED(ItemConsumptionWindow, Asset);

public:
    static constexpr char YesKey[] = "Yes";
    static constexpr char NoKey[] = "No";
    static constexpr char CaptionKey[] = "ConsumptionItem";

    std::string Title() const override { return {}; }
    bool Closable() const override { return true; }
    void Make(const Ref<Component>& owner, const Ref<Node>& anchor) override;
    /// Until an answer is given.
    bool Playing() const override { return !Decided; }
    void Dispose() override;

    Tamsel::ItemID ItemID;
    int Use = 0;
    /// Hears the answer: true for yes.
    Action<bool> OnResult;
    bool Decided = false;

private:
    void Answer(bool yes);

    CmnTextCtrl _caption;
    CmnConsumptionItemLineCtrl _consumption;
    CmnTextCtrl _confirm;
    CmnTextCtrl _Warning;
    CmnButtonsCtrl _btns;
};

} // namespace Tamsel
