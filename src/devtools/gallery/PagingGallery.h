/*
 * Declares a page that is also the row factory of its ranking list: it tells the size and number
 * of rows and creates, refills or destroys them when the list asks. _page is the state that the
 * banners and arrows share.
 */
#pragma once

#include "ui/gestures/UISwipeAreaCtrl.h"
#include "ui/lists/UISImpleScrollViewCtrl.h"
#include "ui/lists/UIScrollViewCtrl.h"
#include "ui/paging/UITabsCtrl.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {

class UIArrowPager;
class UIPageScrollRect;
class UIPager;
class UISimpleConfirm;

/// The gallery's page with banners, pagers, tabs and the two plainer lists.
class PagingGallery : public Component, public IUIScrollViewNodeFactory {
    DESCRIBED(PagingGallery, Component);

    void WhenStarted() override;
    void SetUpBanners();
    void ShowPage(int page);

    // Read from the template, so the rows made from it should keep its size.
    Vec2 NodeSize() const override { return _rankRow->SizeDelta(); }
    int Limit() const override;
    Ref<Node> Use(int index, const Ref<Node>& parent) override;
    // Rows are destroyed, not pooled, which is why Use makes a new one each time.
    void UnUse(const Ref<Node>& node) override { Destroy(node); }
    void Update(int index, const Ref<Node>& node) override;

    Ref<UIPageScrollRect> _banners;
    Ref<UIPager> _pager;
    Ref<UIArrowPager> _arrows;
    UITabsCtrl _tabs;
    UISImpleScrollViewCtrl<int> _shop;
    Ref<UISimpleConfirm> _confirm;
    UIScrollViewCtrl _ranking;
    Ref<Node> _rankRow;
    UISwipeAreaCtrl _swipe;
    Ref<Text> _status;

    // Counts from 0.
    int _page = 0;
};

} // namespace Tamsel
