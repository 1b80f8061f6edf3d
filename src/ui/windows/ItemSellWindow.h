#pragma once

#include "ui/windows/ICmnWndSetter.h"
#include "ui/windows/units/CmnAcquisitionLinks.h"
#include "ui/windows/units/CmnButtons.h"
#include "ui/windows/units/CmnItemDetail.h"
#include "ui/windows/units/CmnItemPriceDisp.h"
#include "ui/windows/units/CmnLevelSelecter.h"
#include "ui/windows/units/CmnText.h"

namespace Tamsel {

class ItemID;

/// The content of the information window that describes an item and sells items. One object serves every opener:
/// give it a form, then open the window with it.
class ItemSellWindow : public Asset, public ICmnWndSetter {
    DESCRIBED(ItemSellWindow, Asset);

public:
    enum class Result { None, Close, Sell };

    /// One layout of the window, and the sale that it leads to.
    class FormBase : public Trackable {
    public:
        virtual void Make(ItemSellWindow& window, const Ref<Node>& folder) = 0;
        virtual Routine SellProccess(Action<> end) = 0;

        /// The first result counts.
        void SetResult(Result result);
        void Dispose();

        Action<Result> OnResult;

    protected:
        template <class... Unit> void Joine(const Ref<Node>& folder, Unit&... units) {
            ((units.Make(folder), list.emplace_back([unit = &units] { unit->Dispose(); })), ...);
        }
        void DisposeUnits();

        /// Makes "Sell" and "Close" set their results, and shows "Use" only with an action for it.
        void BindButtons(CmnButtons& buttons, Action<> use = {});

        Result _result = Result::None;

    private:
        /// Each disposes one unit of the window, which outlives its form.
        std::vector<Action<>> list;
    };

    class FormMonoItem;
    class FormItems;
    class FormEquips;

    void SetForm(const ItemID& item, bool detailOnly);

    /// Sells these pieces of equipment, by unique id.
    void SetForm(std::vector<int64_t> equips);

    /// Sells all that the player owns of these items.
    void SetForm(std::vector<ItemID> items);
    void SetForm(std::shared_ptr<FormBase> form);
    const std::shared_ptr<FormBase>& Form() const { return _form; }

    std::string Title() const override { return {}; }
    bool Closable() const override { return !Thread.IsRunning(); }
    void Make(const Ref<Component>& owner, const Ref<Node>& anchor) override;
    bool Playing() const override { return _form || Thread.IsRunning(); }
    void Dispose() override;

    /// Whether an item's detail leads on to where it is found or used.
    bool EnableLink = false;

private:
    void OnFormResult(Result result);

    CmnTextCtrl _caption;
    CmnTextCtrl _rearityWarning;
    CmnTextCtrl _levelWarning;
    CmnTextCtrl _limitbrakeWarning;
    CmnItemIconsDispCtrl _icons;
    CmnItemDetailCtrl _detail;
    CmnLevelSelecterCtrl _level;
    CmnAcquisitionLinksCtrl _links;
    CmnItemPriceDispCtrl _price;
    CmnTextCtrl _warning;
    CmnButtonsCtrl _btns;

    std::shared_ptr<FormBase> _form;
    RoutineHandle Thread;
    Ref<Component> Owner;
};

} // namespace Tamsel
