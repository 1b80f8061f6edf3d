/*
 * Runs the result's pages in one coroutine and their parts in coroutines of their own. Ready
 * prepares and hides the modules, Play starts Proc, and for each page PageCtrl::Proc opens the
 * parts and waits until its count of running ones is back to 0. Taps reach Proc through the
 * _tapped flag, and the end is reported once the last page is done.
 */
#include "battle/presentation/result/ResultController.h"

#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"

namespace Tamsel::Battle::Presentation {

DESCRIBE(ResultModule) {}

DESCRIBE(ResultController) {
    FIELDS(Pages, _skip);
    OPTIONAL_FIELDS(_taouchDisplay);
}

namespace {

void ShowModule(const Ref<ResultModule>& module, bool on) {
    if (module) {
        module->Owner().SetActive(on);
    }
}

} // namespace

void ResultController::Ready(const std::shared_ptr<const IResultDto>& data) {
    for (const Page& page : Pages) {
        for (const Content& content : page.Contents) {
            if (content.Module) {
                content.Module->Ready(data);
                ShowModule(content.Module, false);
            }
        }
    }
}

// Must not follow Dispose, which drops the _pageCtrl that Proc needs.
void ResultController::Play(float) {
    _thread.Stop();
    _thread = StartRoutine(Proc());
}

void ResultController::Tap() {
    if (_pageCtrl) {
        _pageCtrl->Skip();
    }
    _tapped = true;
}

Routine ResultController::Proc() {
    // The local pointer keeps the page control alive across the waits, even if Dispose resets the
    // member.
    const std::shared_ptr<PageCtrl> pages = _pageCtrl;
    pages->Owner = Ref<Component>(this);
    _tapped = false;
    _skip.SetListener([this] { Tap(); });
    if (_taouchDisplay) {
        _taouchDisplay->SetActive(false);
    }
    for (const Page& page : Pages) {
        // Points into Pages, which must therefore not change while the routine runs.
        pages->Page = &page;
        co_await pages->Proc();

        // Forgets taps made while the page was presenting, so that the tap that skipped it does
        // not also turn it.
        _tapped = false;
        if (page.AutoNext) {
            float timer = page.AutoNextSec;
            if (_taouchDisplay) {
                _taouchDisplay->SetActive(timer > 0);
            }
            while (timer > 0 && !_tapped) {
                co_await NextFrame();
                timer -= Time::Delta();
            }
        } else {
            if (_taouchDisplay) {
                _taouchDisplay->SetActive(true);
            }
            co_await Until([this] { return _tapped; });
        }
        if (_taouchDisplay) {
            _taouchDisplay->SetActive(false);
        }
        // Leaves before Close, so the last page stays on screen.
        if (pages->KillAll) {
            break;
        }
        pages->Close();
    }
    _skip.SetListener({});
    // Emptied before the end is fired, so that IsPlaying is already false for whoever is told.
    _thread = {};
    FireAnimationEndOnce();
}

// WhenDestroyed calls this again after an explicit call, so a module's Dispose has to bear a
// second one.
void ResultController::Dispose() {
    _onAnimationEnd.Clear();
    for (const Page& page : Pages) {
        for (const Content& content : page.Contents) {
            if (content.Module) {
                content.Module->Dispose();
                ShowModule(content.Module, false);
            }
        }
    }
    _pageCtrl.reset();
    _skip.SetListener({});
    _thread.Stop();
}

void ResultController::WhenDestroyed() {
    Dispose();
    PlayModuleCtrlObjectBase::WhenDestroyed();
}

Routine ResultController::PageCtrl::Proc() {
    const auto& contents = Page->Contents;
    for (size_t i = 0;; ++i) {
        if (i >= contents.size() || KillAll) {
            co_await While([this] { return Busy(); });
            co_return;
        }
        const Content& content = contents[i];
        // Tested before the module, so an entry without one can still serve as a barrier.
        if (content.WaitFront) {
            co_await While([this] { return Busy(); });
        }
        if (!content.Module) {
            continue;
        }
        // Read before Valid: a module answering true stops the later entries even if it is not
        // opened itself.
        KillAll = content.Module->KillAll();
        if (content.Module->Valid() && Owner) {
            Owner->StartRoutine(Open(content));
        }
    }
}

// Takes the content by value, as the coroutine outlives the call. It is counted before the delay,
// so a part still waiting to appear already holds back a WaitFront entry.
Routine ResultController::PageCtrl::Open(Content content) {
    ++count;
    if (content.DelaySec > 0) {
        co_await Seconds(content.DelaySec);
    }
    ShowModule(content.Module, true);
    co_await content.Module->Open();
    if (content.DelayAfterSec > 0) {
        co_await Seconds(content.DelayAfterSec);
    }
    --count;
}

// Reaches every module of the page, including those not opened yet or not valid.
void ResultController::PageCtrl::Skip() {
    if (!Page || !Page->Skippable) {
        return;
    }
    for (const Content& content : Page->Contents) {
        if (content.Module) {
            content.Module->Skip();
        }
    }
}

void ResultController::PageCtrl::Close() {
    if (Page) {
        for (const Content& content : Page->Contents) {
            if (content.Module) {
                content.Module->Close();
            }
        }
    }
    KillAll = false;
}

} // namespace Tamsel::Battle::Presentation
