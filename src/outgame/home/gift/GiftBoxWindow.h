#pragma once

#include "outgame/home/gift/GiftListCtrl.h"
#include "ui/buttons/UIButtonCtrl.h"

namespace Tamsel {
class UIArrowPager;
class UIPager;
class UISwipeAreaCtrl;
} // namespace Tamsel

namespace Tamsel::Home::Gift {

ENUM(GiftWindowState, int32_t, Gift, Log);

/// The gift box: the waiting gifts a page at a time, received one by one or a page at once, and the log of what has
/// been received. Activating its node opens it.
class GiftBoxWindow : public AnimatorCtrl {
    DESCRIBED(GiftBoxWindow, AnimatorCtrl);

public:
    bool Opened() const { return _opened; }

    /// Opening or closing plays, or a request is under way.
    bool Lock() const;

    /// Plays "Out" and then deactivates.
    void CloseWindow();

    int Page() const { return _page; }
    GiftWindowState State() const { return _giftWindowState; }

    /// After a receive: whether gifts are left on the page.
    Action<bool> OnGiftUpdate;

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    void StartThread(Routine routine);
    Routine FirstPage();
    Routine LoadPage();
    void OnArrow(bool right);
    void ReUpdate(const std::shared_ptr<GiftPageResponse>& page);
    void ReUpdateLog(const std::shared_ptr<GiftLogPageResponse>& page);
    void ShowPage(int page, int pageMax);
    void ChangeState();
    void ReceiveOne(const GiftPanelIconStatus& status);
    void ReceiveAll();
    /// One gift, or with `bulk` every gift of the page shown.
    Routine Receive(int64_t uniqueId, bool bulk);
    void Close();
    bool OnBackButton();

    Ref<GiftListCtrl> _list;
    Ref<UIArrowPager> _pager;
    UIButtonCtrl _lumpBtn;
    UIButtonCtrl _changeLogBtn;
    UIButtonCtrl _closeBtn;
    UIButtonCtrl _clearBtn;
    Ref<UIPager> _uiPager;
    Ref<UISwipeAreaCtrl> _swipeCtrl;
    int _page = 1;
    int _pageMax = 0;
    RoutineHandle _networkThread;
    GiftWindowState _giftWindowState = GiftWindowState::Gift;
    bool _opened = false;
};

} // namespace Tamsel::Home::Gift
