/*
 * Lists an item's links, each with a labelled button and the name of its place, and passes a
 * clicked row on to OnSelected.
 */
#include "ui/windows/units/CmnAcquisitionLinks.h"

#include "engine/reflect/Describe.h"
#include "masterdata/text/MainTexts.h"
#include "ui/UiServices.h"
#include "ui/buttons/UIButtonObj.h"
#include "util/pooling/PrefabPooler.h"

namespace Tamsel {

DESCRIBE(CmnAcquisitionLinks) {
    FIELDS(_title, _iconList);
}

void CmnAcquisitionLinks::Add(const Row<ItemLinkMaster>& row) {
    constexpr std::array LabelKeys = {"Use", "Get", "Buy"};
    // OnSelected is read at the click, so it may be set after the rows are added.
    _iconList.OnClick = Bind(this, [this](const Row<ItemLinkMaster>& chosen) { OnSelected(chosen); });
    if (const auto node = _iconList.Add(row)) {
        if (const auto button = node->Owner().GetComponentInChildren<UIButtonObj>()) {
            // Kind is the index: 0 gives Use, 1 Get and 2 Buy; any other value makes at() throw.
            button->SetText(MainTexts::GetCommonTxt(LabelKeys.at(row->Kind)));
        }
        node->SetText("Place", UiServices::PathName(row->Path));
    }
}

void CmnAcquisitionLinksCtrl::Make(const Ref<Node>& folder) {
    Super::Make(folder);
    Entity->SetTitle(MainTexts::GetCommonTxt(_titleKey));
}

} // namespace Tamsel
