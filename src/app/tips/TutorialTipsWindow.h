#pragma once

#include "app/tips/TutorialPack.h"
#include "framework/assets/AssetBundleResourceCtrl.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "util/playback/AnimatorCtrl.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Tamsel {

class UIPager;

/// Explains a screen with the pictures of a TutorialPack, one page at a time.
class TutorialTipsWindow final : public AnimatorCtrl {
    DESCRIBED(TutorialTipsWindow, AnimatorCtrl);

public:
    /// `onEnd` is called after the last page, and also when there is no such pack.
    void Tutorial(const std::string& tutorialName, Action<> onEnd);
    void Open(const std::string& tutorialName) { Tutorial(tutorialName, {}); }

    /// Hides the window and stops the show, without calling back.
    void Destory();

    bool Moving() const { return _main.IsRunning(); }
    bool Clickable() const { return _delay <= 0 && !IsPlaying(); }

    /// Turns that many pages. Past the last one the window leaves.
    void PageKick(int kick);
    void SetPage(int page);

private:
    static constexpr int PastTheEnd = -1;

    void WhenCreated() override;
    void EachFrame() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;
    bool OnBackButton();

    Routine Show(Action<> onEnd);
    Routine Browse();
    int PageCount() const { return _pack ? static_cast<int>(_pack->Picturs().size()) : 0; }

    Ref<Image> Screen;
    Ref<UIPager> Pager;
    Ref<Text> Title;
    UIButtonCtrl _next;
    UIButtonCtrl _front;

    /// The whole window, which also turns the page.
    UIButtonCtrl _btn;
    float _delaySec = 0.05f;

    /// How far a swipe would have to go to turn a page. The window turns pages by its buttons alone.
    float SwipeSpan = 30;

    std::shared_ptr<const TutorialPack> _pack;
    std::string _loadedTutorial;
    RoutineHandle _main;

    /// Seconds for which the buttons are still ignored.
    float _delay = 0;

    /// Where a drag began. Nothing begins one yet; hiding the window forgets it.
    std::optional<Vec2> _dragPosition;
    AssetBundleResourceCtrl<TutorialPack> _ABRes;
    int Page = PastTheEnd;
};

} // namespace Tamsel
