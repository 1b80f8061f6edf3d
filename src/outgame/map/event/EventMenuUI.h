/*
 * Declares the list of event banners, which hands taps and visibility to its owner through two
 * callbacks and keeps the banners' animators so that they can leave together.
 */
#pragma once

#include "masterdata/quest/QuestRows.h"
#include "masterdata/table/Rows.h"
#include "ui/lists/UISImpleScrollViewCtrl.h"

namespace Tamsel {
class AnimatorCtrl;
} // namespace Tamsel

namespace Tamsel::Map::Event {

using EventIconList = UISImpleScrollViewCtrl<Row<WorldMapMaster>>;

/// The banners of the running events, left and right in turn.
class EventMenuUI : public Component {
    DESCRIBED(EventMenuUI, Component);

public:
    Action<Row<WorldMapMaster>> OnSelected;
    Action<bool> OnVisible;

    void Add(const Row<WorldMapMaster>& map);
    int Length() const { return _iconList.Length(); }
    void Clear();
    void Dispose();
    void Out();

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override { Dispose(); }
    void OnSelectedHandler(Row<WorldMapMaster> map);

    EventIconList _iconList;
    // Holds only banners that have an `AnimatorCtrl`, so an index here need not match one in
    // `_iconList`.
    std::vector<Ref<AnimatorCtrl>> _buffer;
};

} // namespace Tamsel::Map::Event
