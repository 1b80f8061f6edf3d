#pragma once

#include "masterdata/item/ItemRows.h"
#include "masterdata/table/Rows.h"
#include "ui/lists/UISImpleScrollViewCtrl.h"
#include "ui/text/UITextCtrl.h"
#include "ui/windows/units/CmnUIUnit.h"

namespace Tamsel {

/// The places where an item is used, found or sold, each with a button that leads there.
class CmnAcquisitionLinks : public CmnUIUnit {
    DESCRIBED(CmnAcquisitionLinks, CmnUIUnit);

public:
    using ItemList = UISImpleScrollViewCtrl<Row<ItemLinkMaster>>;

    void SetTitle(std::string_view title) { _title.SetText(title); }
    void Add(const Row<ItemLinkMaster>& row);
    void Clear() { _iconList.Clear(); }
    void Dispose() override { _iconList.Dispose(); }

    Action<Row<ItemLinkMaster>> OnSelected;

private:
    UITextCtrl _title;
    ItemList _iconList;
};

/// Makes a CmnAcquisitionLinks under a common text.
class CmnAcquisitionLinksCtrl : public CmnUnitCtrl<CmnAcquisitionLinks> {
public:
    void Make(const Ref<Node>& folder) override;

    DERIVED_RECORD(CmnAcquisitionLinksCtrl, CmnUnitCtrl<CmnAcquisitionLinks>, _titleKey);

private:
    std::string _titleKey;
};

} // namespace Tamsel
