#pragma once

#include "app/tips/TutorialTips.h"

namespace Tamsel {

/// The tips that apply just now: the screen's at the bottom, those of its open windows above. The top one is current.
class TutorialTipsCtrl {
public:
    TutorialTipsCtrl() = default;
    explicit TutorialTipsCtrl(std::shared_ptr<TutorialTips> tips) : _tips(std::move(tips)) {}

    void Ready();

    /// An empty key means the screen's own tip.
    void SetTip(SceneID sceneId, const std::string& key);
    void AttachTip(SceneID sceneId, const std::string& key);

    /// An empty key removes all of that screen's tips.
    void DetachTips(SceneID sceneId, const std::string& key);
    void Dispose() { _stack.clear(); }

    bool Valid() const { return !_stack.empty() && _stack.back().IsValid(); }

    /// A tips window is open.
    bool Busy() const;

    /// Opens the current tip if it shows itself and has never been shown.
    void TryFirstTime();
    void Open();

    /// Tutorials are on, and the player has not seen the tip or guide with that key.
    static bool NotYetTutorial(const std::string& saveKey);

    RECORD(TutorialTipsCtrl, _tips);
    static void Refine(Describer<TutorialTipsCtrl>& type);

private:
    std::shared_ptr<TutorialTips> _tips;
    std::vector<TutorialTips::Tip> _stack;
};

} // namespace Tamsel
