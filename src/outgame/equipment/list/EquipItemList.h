#pragma once

#include "outgame/equipment/EquipIcon.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "ui/counters/UICountDisplayCtrl.h"

namespace Engine {
class Graphic;
class Text;
} // namespace Engine

namespace Tamsel {
class EquipItemInfoList;
class PrefabPooler;
class UIPager;
namespace Status {
class SortUI;
} // namespace Status
} // namespace Tamsel

namespace Tamsel::Equip {

/// A grid of the player's equipment, page by page, over the shared pack list: four columns by three rows unless set
/// otherwise, with the page marks, the count against the capacity, and the icons fading in column by column.
class EquipItemList : public Component {
    DESCRIBED(EquipItemList, Component);

public:
    using Pack = EquipIcon::Pack;

    int DispLimit() const { return _w * _h; }
    bool Lock() const { return _lock; }
    void SetLock(bool lock) { _lock = lock; }
    void SetComment(const std::string& comment);

    void Init(EquipItemInfoList* list);
    /// An icon for each place of a page.
    void SetMode() { SetUpIcons(DispLimit()); }
    /// Every icon is emptied and hidden; what is missing is taken from the pool. None is ever removed here.
    void SetUpIcons(int count);
    /// A place past the end of the shown list is left inactive.
    void SetPage(int page);
    void SetIcon(int slot, Pack pack);
    /// Null when no icon of the page shows that piece.
    Ref<EquipIcon> FindIcon(int64_t uniqueId) const;
    /// Redraws the page's icons up to the first empty one.
    void UpdateIcons();
    void UpdateIcon(int64_t uniqueId);
    /// Hands every icon back to its pool.
    void Clear();
    void RemoveThread();

    EquipItemInfoList* EItemList() const;
    const std::vector<Ref<EquipIcon>>& Icons() const { return _icons; }
    bool IsFading() const { return static_cast<bool>(FadeThread); }

    /// Every touch of an icon, and of the grid's background with no pack. Not told while locked.
    Function<bool(EquipUITapEvent, Pack)> OnEventCallBack;
    /// After each page is shown, with its number.
    Event<int> OnSetPageCallBack;

protected:
    void WhenCreated() override;

private:
    bool OntapEvent(EquipUITapEvent kind, Pack pack);
    Routine ProcFadeIn();

    Ref<EquipIcon> _iconPrefab;
    Ref<Node> _iconFolder;
    Ref<PrefabPooler> _iconPooler;
    Ref<Graphic> _tapArea;
    float _inSpan = 0.1F;
    UICountDisplayCtrl _equipHas;
    Ref<Text> _comment;
    Ref<UIPager> _pager;
    int _w = 4;
    int _h = 3;
    UIButtonCtrl _sortButton;
    Ref<Status::SortUI> _sortUi;

    bool _lock = false;
    EquipItemInfoList* _list = nullptr;
    /// The list lives in the common layer, which a move may unload before this grid.
    Ref<Component> _listHolder;
    std::vector<Ref<EquipIcon>> _icons;
    RoutineHandle FadeThread;
    EventTriggerCtrl TrCtrl;
};

} // namespace Tamsel::Equip
