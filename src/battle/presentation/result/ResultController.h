#pragma once

#include "Prelude.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "util/playback/PlayModule.h"

#include <memory>
#include <vector>

namespace Tamsel::Battle::Presentation {

class IResultDto;

/// One part of a result page. The page presenter readies every part once, opens the valid ones page by page and
/// closes them when their page is left.
class ResultModule : public Component {
    DESCRIBED(ResultModule, Component);

public:
    /// Whether there is anything to show; an invalid part is not opened.
    virtual bool Valid() const = 0;
    /// When true, the result ends with this part's page, which is then not closed.
    virtual bool KillAll() const { return false; }
    virtual void Ready(const std::shared_ptr<const IResultDto>& data) = 0;
    /// Finishes the running presentation at once.
    virtual void Skip() = 0;
    virtual void Dispose() = 0;
    /// Presents the part, and ends when its presentation is over.
    virtual Routine Open() = 0;
    /// Starts the part's leave when its page is left.
    virtual void Close() = 0;
};

/// Shows the result as a sequence of pages, each made of parts that open together or one after another. A tap
/// skips what a page is still presenting; the next tap turns the page.
class ResultController final : public PlayModuleCtrlObjectBase {
    DESCRIBED(ResultController, PlayModuleCtrlObjectBase);

public:
    struct Content {
        /// Waits until every part opened before it on the page has finished.
        bool WaitFront = false;
        float DelaySec = 0;
        /// Seconds after its opening before it counts as finished.
        float DelayAfterSec = 0;
        Ref<ResultModule> Module;
        RECORD(Content, WaitFront, DelaySec, DelayAfterSec, Module);
    };

    struct Page {
        bool AutoNext = false;
        float AutoNextSec = 1;
        bool Skippable = true;
        std::vector<Content> Contents;
        RECORD(Page, AutoNext, AutoNextSec, Skippable, Contents);
    };

    /// The page in hand.
    class PageCtrl : public Trackable {
    public:
        int count = 0;
        const ResultController::Page* Page = nullptr;
        Ref<Component> Owner;
        bool KillAll = false;

        bool Busy() const { return count > 0; }
        Routine Proc();
        Routine Open(Content content);
        void Skip();
        void Close();
    };

    std::vector<Page> Pages;

    void Ready(const std::shared_ptr<const IResultDto>& data);
    /// Starts the pages anew; the delay is not used.
    void Play(float delay = 0) override;
    bool IsPlaying() const override { return static_cast<bool>(_thread); }
    void Dispose();

    const std::shared_ptr<PageCtrl>& CurrentPage() const { return _pageCtrl; }
    /// Taps the result, as the player does.
    void Tap();

private:
    void WhenDestroyed() override;
    Routine Proc();

    UIButtonCtrl _skip;
    Ref<Node> _taouchDisplay;
    std::shared_ptr<PageCtrl> _pageCtrl = std::make_shared<PageCtrl>();
    RoutineHandle _thread;
    bool _tapped = false;
};

} // namespace Tamsel::Battle::Presentation
