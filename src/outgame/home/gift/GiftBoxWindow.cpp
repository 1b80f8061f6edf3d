/*
 * Runs the gift box: it requests pages of gifts or of the log, shows them through the list and the
 * pagers, and receives gifts. Enabling the node starts FirstPage, and page turns and receipts
 * follow as the one routine held in _networkThread, refused while Lock holds. ChangeState stands
 * apart, as it works with callbacks and checks _opened when the answer comes. _page and
 * _giftWindowState decide what the next LoadPage asks for.
 */
#include "outgame/home/gift/GiftBoxWindow.h"

#include "api/client/INetworkManager.h"
#include "api/records/GiftRecords.h"
#include "app/main/GameMainManager.h"
#include "engine/reflect/Describe.h"
#include "outgame/home/common/HomeCommon.h"
#include "ui/gestures/UISwipeAreaCtrl.h"
#include "ui/paging/UIArrowPager.h"
#include "ui/paging/UIPager.h"
#include "ui/windows/OverlapWindowCtrl.h"
#include "ui/windows/RewardWindow.h"
#include "userdata/UserData.h"
#include "userdata/operations/Answers.h"

namespace Tamsel::Home::Gift {

DESCRIBE(GiftBoxWindow) {
    FIELDS(_list, _pager, _lumpBtn, _changeLogBtn, _closeBtn);
    OPTIONAL_FIELDS(_clearBtn, _uiPager, _swipeCtrl);
    type.States({"In", "Out"});
}

bool GiftBoxWindow::Lock() const {
    return IsPlaying() || _networkThread.IsRunning();
}

void GiftBoxWindow::WhenCreated() {
    AnimatorCtrl::WhenCreated();
    _list->OnPanelClick = Bind(this, &GiftBoxWindow::ReceiveOne);
    _pager->OnArrowClick = Bind(this, &GiftBoxWindow::OnArrow);
    _closeBtn.SetListener(Bind(this, &GiftBoxWindow::CloseWindow));
    _clearBtn.SetListener(Bind(this, &GiftBoxWindow::CloseWindow));
}

void GiftBoxWindow::WhenEnabled() {
    _opened = true;
    // Page and state are reset before the routine starts, because LoadPage reads both.
    _page = 1;
    _giftWindowState = GiftWindowState::Gift;
    StartThread(FirstPage());
    OverlapWindowCtrl::AddOverlapWindow(this, &GiftBoxWindow::OnBackButton);
}

void GiftBoxWindow::WhenDisabled() {
    // Both ways of closing meet here: CloseWindow deactivates the node after "Out", and a
    // deactivation from elsewhere has no animation. That is why the clean-up is not in
    // CloseWindow.
    Close();
}

void GiftBoxWindow::StartThread(Routine routine) {
    // The earlier routine is stopped first, so that two requests cannot both write the page.
    _networkThread.Stop();
    _networkThread = StartRoutine(std::move(routine));
}

Routine GiftBoxWindow::FirstPage() {
    co_await LoadPage();
    // Played after the page has been filled in, so the window does not open on an empty or
    // outdated list.
    Play("In");
}

Routine GiftBoxWindow::LoadPage() {
    const std::shared_ptr<UserData> user = GameMainManager::Instance()->UserData();
    if (_giftWindowState == GiftWindowState::Gift) {
        co_await user->GetGiftList(_page, Bind(this, &GiftBoxWindow::ReUpdate));
    } else {
        co_await user->GetGiftLog(_page, Bind(this, &GiftBoxWindow::ReUpdateLog));
    }
    // Lets go of the handle from inside the routine, so that Lock no longer counts this request.
    _networkThread = {};
}

void GiftBoxWindow::ShowPage(int page, int pageMax) {
    if (pageMax > 0) {
        // Pages count from 1 in the answers and from 0 in the pagers: page 3 of 5 is passed on as
        // (2, 5).
        _pager->SetPage(page - 1, pageMax);
        _page = page;
    } else {
        // The pager is given one blank page, while _pageMax stays 0, so OnArrow refuses both
        // directions.
        _pager->SetPage(0, 1);
        _page = 1;
    }
    _pageMax = pageMax;
    if (_uiPager) {
        _uiPager->Init(pageMax);
        _uiPager->SetPage(_page - 1);
    }
}

void GiftBoxWindow::ReUpdate(const std::shared_ptr<GiftPageResponse>& page) {
    // A null answer is shown as an empty first page.
    ShowPage(page ? page->Page : 1, page ? page->PageMax : 0);
    _list->UpdateGiftList(page.get());
    _changeLogBtn.SetListener(Bind(this, &GiftBoxWindow::ChangeState));
    _lumpBtn.SetActive(true);
    // Without a gift on the page it receives nothing, and looks so.
    const bool gifts = page && !page->Gifts.empty();
    _lumpBtn.SetEnable(gifts);
    // ReUpdateLog takes this listener away, so it has to be given again whenever gifts are shown.
    _lumpBtn.SetListener(gifts ? Action<>(Bind(this, &GiftBoxWindow::ReceiveAll)) : Action<>());
    _list->FadeIn();
}

void GiftBoxWindow::ReUpdateLog(const std::shared_ptr<GiftLogPageResponse>& page) {
    ShowPage(page ? page->Page : 1, page ? page->PageMax : 0);
    _list->UpdateGiftLogList(page.get());
    _changeLogBtn.SetListener(Bind(this, &GiftBoxWindow::ChangeState));
    _lumpBtn.SetActive(false);
    _lumpBtn.SetListener(nullptr);
    _list->FadeIn();
}

void GiftBoxWindow::OnArrow(bool right) {
    // While a page loads the arrows wait, or "receive all" would take a page that is not shown.
    if (Lock()) {
        return;
    }
    const int page = _page + (right ? 1 : -1);
    if (page < 1 || page > _pageMax) {
        return;
    }
    // Moved before the request because LoadPage asks for _page; ShowPage then overwrites it with
    // the page that the answer names.
    _page = page;
    StartThread(LoadPage());
}

void GiftBoxWindow::ChangeState() {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    main->SetNowLoading(true);
    // The switch keeps no routine, so the window may have closed (the screen beneath it left) before the answer
    // comes: then the indicator goes and nothing is shown, as the next opening starts from the first page anyway.
    if (_giftWindowState == GiftWindowState::Gift) {
        main->NetworkManager()->GetGiftLogList({1}, Bind(this, [this](std::shared_ptr<GiftLogPageResponse> page) {
                                                   if (_opened) {
                                                       _page = 1;
                                                       ReUpdateLog(page);
                                                       // The state changes with the answer and not with the
                                                       // press, so until then it names the list still on
                                                       // screen.
                                                       _giftWindowState = GiftWindowState::Log;
                                                   }
                                                   GameMainManager::Instance()->SetNowLoading(false);
                                               }));
    } else {
        main->NetworkManager()->GetGiftList({1}, Bind(this, [this](std::shared_ptr<GiftPageResponse> page) {
                                                if (_opened) {
                                                    _page = 1;
                                                    ReUpdate(page);
                                                    _giftWindowState = GiftWindowState::Gift;
                                                }
                                                GameMainManager::Instance()->SetNowLoading(false);
                                            }));
    }
}

void GiftBoxWindow::ReceiveOne(const GiftPanelIconStatus& status) {
    if (!Lock()) {
        StartThread(Receive(status._uniqueId, false));
    }
}

void GiftBoxWindow::ReceiveAll() {
    if (!Lock()) {
        // The 0 is not used: with bulk set, Receive sends _page instead.
        StartThread(Receive(0, true));
    }
}

Routine GiftBoxWindow::Receive(int64_t uniqueId, bool bulk) {
    const Ref<GameMainManager> main = GameMainManager::Instance();
    // Copies of the cell share one value, which is how the answer gets from the callback back into
    // this routine.
    const Cell<std::shared_ptr<UserData::UserGiftOpenResponse>> answer;
    const auto received = [answer](std::shared_ptr<UserData::UserGiftOpenResponse> response) { answer.Set(response); };
    if (bulk) {
        // The type of the first argument picks the request: the int _page receives a whole page,
        // the int64_t uniqueId below a single gift. Changing either type could silently pick the
        // other one.
        co_await main->UserData()->OpenGift(_page, received);
    } else {
        co_await main->UserData()->OpenGift(uniqueId, received);
    }
    const std::shared_ptr<UserData::UserGiftOpenResponse> response = *answer;
    if (!response || response->GetItemError == GetItemError::AllFailed) {
        main->ShowError("アイテムを受け取ることが出来ませんでした");
    } else {
        // A partial failure comes here too, with the third argument true. The routine waits for
        // the reward window before it redraws the list.
        co_await main->RewardWnd()->RewardGift(GameMainManager::GetCommonTxt("ReceivePresent"), *response,
                                               response->GetItemError != GetItemError::None,
                                               bulk ? RewardWindow::Size::L : RewardWindow::Size::S);
    }
    // An answer in which everything failed still goes on to refresh the list; without an answer
    // the rows stay as they are.
    if (!response) {
        _networkThread = {};
        co_return;
    }
    ReUpdate(response->PageInfo);
    OnGiftUpdate(response->PageInfo && !response->PageInfo->Gifts.empty());
    _list->FadeIn();
    if (const Ref<HomeCommon> common = HomeCommon::Instance()) {
        common->UpdateUserData();
    }
    _networkThread = {};
}

void GiftBoxWindow::CloseWindow() {
    if (Lock()) {
        return;
    }
    // Cleared before "Out" plays, so an answer to ChangeState that arrives during the animation
    // draws nothing.
    _opened = false;
    Play("Out");
    OnAnimationEnd().Set(Bind(this, [this] { Owner().SetActive(false); }));
}

void GiftBoxWindow::Close() {
    _opened = false;
    // Stopped before the rows are destroyed below, as a late answer would fill the list again.
    _networkThread.Stop();
    Owner().SetActive(false);
    if (const Ref<GameMainManager> main = GameMainManager::Instance(); main && main->RewardWnd()) {
        // Receive may have been waiting for this window and has just been stopped, so the window
        // is closed from here.
        main->RewardWnd()->Close();
    }
    _list->Dispose();
}

bool GiftBoxWindow::OnBackButton() {
    CloseWindow();
    // True even when Lock kept the window open.
    return true;
}

} // namespace Tamsel::Home::Gift
