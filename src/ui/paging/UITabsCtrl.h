#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "ui/buttons/UIButtonCtrl.h"

#include <vector>

namespace Tamsel {

/// Ties a screen's tab buttons to what each of them shows.
class UITabsCtrl : public Trackable {
public:
    struct TabPackage {
        UIButtonCtrl _tabButton;
        Ref<Node> _contents;
        Ref<Graphic> _colorGraph;

        RECORD(TabPackage, _tabButton, _contents, _colorGraph);
        static void Refine(Describer<TabPackage>& type);
    };

    /// Also fires when the current tab is selected again.
    Action<int> OnChangeTab;

    /// Hooks up the buttons and selects the first tab.
    void Init();
    /// Ignores a tab that is not there, and everything while it is locked.
    void Set(int id);
    int NowId() const { return _nowId; }
    bool Lock() const { return _lock; }
    void SetLock(bool lock);
    Color GetDispColor(bool isCurrent) const { return isCurrent ? _enableColor : _disableColor; }

    RECORD(UITabsCtrl, _enableColor, _disableColor, _tabs, _autoSort);

private:
    void Show(TabPackage& tab, bool isCurrent) const;

    Color _enableColor = Color::White;
    Color _disableColor = Color::Gray;
    std::vector<TabPackage> _tabs;
    /// Draws the current tab in front of its siblings; not for tabs that a layout group places.
    bool _autoSort = true;
    int _nowId = 0;
    bool _lock = false;
};

} // namespace Tamsel
