/*
 * Loads a pack by name and runs its pages in one routine: Show awaits the asset, Browse plays
 * "In", waits for Page to become PastTheEnd and plays "Out", then the callback runs and the window
 * hides. Buttons and the back key only change Page, which Browse watches.
 */
#include "app/tips/TutorialTipsWindow.h"

#include "engine/core/Time.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "ui/paging/UIPager.h"
#include "ui/windows/OverlapWindowCtrl.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {

DESCRIBE(TutorialTipsWindow) {
    FIELDS(Screen, _next, _front, _btn, _delaySec);
    OPTIONAL_FIELDS(Pager, Title, SwipeSpan);
    METHODS(Open);
    type.States({"In", "Out"});
}

void TutorialTipsWindow::WhenCreated() {
    Super::WhenCreated();
    const auto turn = [this](int kick) {
        return Bind(this, [this, kick] {
            // Asked at the tap, not at binding, so taps during an animation or the delay are
            // dropped.
            if (Clickable()) {
                PageKick(kick);
            }
        });
    };
    _btn.SetListener(turn(1));
    _next.SetListener(turn(1));
    _front.SetListener(turn(-1));
    // The tips lie over the screen that they explain: the back key closes them, and never that screen beneath.
    OverlapWindowCtrl::AddOverlapWindow(this, &TutorialTipsWindow::OnBackButton);
}

bool TutorialTipsWindow::OnBackButton() {
    // While the pictures still load there is nothing to close yet; the key is taken all the same.
    Page = PastTheEnd;
    return true;
}

void TutorialTipsWindow::EachFrame() {
    if (_delay > 0) {
        _delay -= Time::Delta();
    }
}

void TutorialTipsWindow::WhenDisabled() {
    Super::WhenDisabled();
    _dragPosition.reset();
}

void TutorialTipsWindow::WhenDestroyed() {
    Super::WhenDestroyed();
    _ABRes.Unload();
}

void TutorialTipsWindow::Tutorial(const std::string& tutorialName, Action<> onEnd) {
    // Stops a show that is still running; its callback is then not called.
    Destory();
    if (tutorialName.empty()) {
        onEnd();
        return;
    }
    Owner().SetActive(true);
    // Holds the pose from which "In" starts while the pack loads.
    SetFirstFrame("In");
    _loadedTutorial = tutorialName;
    _main = StartRoutine(Show(std::move(onEnd)));
}

void TutorialTipsWindow::Destory() {
    _ABRes.Unload();
    Owner().SetActive(false);
    _main.Stop();
}

Routine TutorialTipsWindow::Show(Action<> onEnd) {
    co_await _ABRes.LoadCoroutine(Format("Tutorial/{0}.asset", _loadedTutorial));
    _pack = _ABRes.Resource();
    // Without pages the browsing is skipped, but the callback still runs.
    if (PageCount() > 0) {
        co_await Browse();
    }
    onEnd();
    Destory();
}

Routine TutorialTipsWindow::Browse() {
    if (Pager) {
        Pager->Init(PageCount());
    }
    ComponentEx::SetText(Title, _pack->Name());
    // Also replaces the PastTheEnd of an earlier show, which would end the wait below at once.
    SetPage(0);
    co_await PlayToEnd("In");

    _delay = _delaySec;
    co_await Until([this] { return Page == PastTheEnd; });
    co_await PlayToEnd("Out");
}

void TutorialTipsWindow::PageKick(int kick) {
    // While the window leaves, Page is -1, and a kick of 1 would lead back to page 0.
    if (Page == PastTheEnd) {
        return;
    }
    // With 3 pages, a kick of 1 from page 2 gives 3 and ends the show; a kick of -1 from page 0
    // stays at 0 and changes nothing.
    const int target = std::max(Page + kick, 0);
    if (target >= PageCount()) {
        Page = PastTheEnd;
    } else if (target != Page) {
        SetPage(target);
        _delay = _delaySec;
    }
}

void TutorialTipsWindow::SetPage(int page) {
    Screen->SetSprite(_pack->Picturs().at(page));
    _front.SetEnable(page > 0);
    if (Pager) {
        Pager->SetPage(page);
    }
    Page = page;
}

} // namespace Tamsel
