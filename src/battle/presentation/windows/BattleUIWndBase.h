#pragma once

#include "Prelude.h"
#include "ui/buttons/UIButtonCtrl.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Battle::Presentation {

/// A window that opens over the battle; the HUD keeps at most one of them open.
class IBattleUIWnd {
public:
    virtual ~IBattleUIWnd() = default;
    virtual void PlayIn(bool enableCancelButton) = 0;
    virtual void PlayOut() = 0;
};

/// A battle window that plays in and out, with a close button that answers only once it is fully open.
///
/// Closing it while it still plays in hides it at once: the hook `OnClose` runs, `OnOpend` never does.
class BattleUIWndBase : public AnimatorCtrl, public IBattleUIWnd {
    DESCRIBED(BattleUIWndBase, AnimatorCtrl);

public:
    void PlayIn(bool enableCancelButton) override;
    void PlayOut() override;

    /// Open, or still playing in or out. A caller that waits for an answer waits while this holds.
    bool WindowActive() const { return _playing || (IsPlaying() && Owner().ActiveSelf()); }

    void OnButtonClose() { PlayOut(); }

protected:
    void WhenCreated() override;

    virtual std::string InAnimationName() const { return "In"; }
    virtual std::string OutAnimationName() const { return "Out"; }

    /// The in-animation has ended.
    virtual void OnOpend() {}
    /// The window closes, as its out-animation starts.
    virtual void OnClose() {}

    UIButtonCtrl _closeBtn;

private:
    void Opened(bool enableCancelButton);
    void Closed();

    bool _playing = false;
};

} // namespace Tamsel::Battle::Presentation
