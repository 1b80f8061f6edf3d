/*
 * Two message windows that open the same way: set the text, show the node, play In. The system
 * window then holds for its show time, plays Out and hides; the tap count window hides as soon as
 * In ends. Both raise their own OnAnimationEnd last.
 */
#include "battle/presentation/hud/BattleUIPopSysWnd.h"

#include "engine/reflect/Describe.h"
#include "engine/routine/Timers.h"
#include "engine/ui/graphics/Text.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Battle::Presentation {

DESCRIBE(BattleUIPopSysWnd) {
    FIELDS(_ctrl);
    OPTIONAL_FIELDS(_msg, _showTime);
    type.States("_ctrl", {"In", "Out"});
}

DESCRIBE(BattleUITapCntWnd) {
    FIELDS(_ctrl);
    OPTIONAL_FIELDS(_msg, _showTime);
    type.States("_ctrl", {"In"});
}

namespace {
/// Plays the state and runs `then` at its end.
void PlayThen(const Ref<AnimatorCtrl>& ctrl, const char* state, Action<> then) {
    ctrl->Play(state);
    ctrl->OnAnimationEnd().Add(std::move(then));
}
} // namespace

void BattleUIPopSysWnd::SetMsg(std::string_view msg) {
    if (_msg) {
        _msg->SetText(msg);
    }
}

void BattleUIPopSysWnd::Open(std::string_view msg, float sec) {
    SetMsg(msg);
    SetShowTime(sec);
    Play(0);
}

void BattleUIPopSysWnd::Play(float) {
    _playing = true;
    // Stops a hold left from an earlier message, which would otherwise play Out during the new
    // one.
    _proc.Dispose();
    Owner().SetActive(true);
    PlayThen(_ctrl, "In", Bind(this, &Self::Hold));
}

void BattleUIPopSysWnd::Hold() {
    // Removes the In handler, which would otherwise run Hold again when Out ends.
    _ctrl->OnAnimationEnd().Clear();
    _proc = AfterSeconds(_showTime, Bind(this,
                                         [this] {
                                             _proc = {};
                                             PlayThen(_ctrl, "Out", Bind(this, &Self::Hide));
                                         }))
                .UntilDestroyed(*this);
}

void BattleUIPopSysWnd::Hide() {
    _ctrl->OnAnimationEnd().Clear();
    _playing = false;
    Owner().SetActive(false);
    // Raised after the flag and node are settled, so a listener that opens the window again is not
    // undone by this method.
    OnAnimationEnd()();
}

void BattleUITapCntWnd::SetMsg(std::string_view msg) {
    if (_msg) {
        _msg->SetText(msg);
    }
}

void BattleUITapCntWnd::Open(std::string_view msg, float sec) {
    SetMsg(msg);
    SetShowTime(sec);
    Play(0);
}

void BattleUITapCntWnd::Play(float) {
    _playing = true;
    _proc.Dispose();
    Owner().SetActive(true);
    // The In state alone decides how long the window stays, with no hold and no Out.
    PlayThen(_ctrl, "In", Bind(this, &Self::Hide));
}

void BattleUITapCntWnd::Hide() {
    _ctrl->OnAnimationEnd().Clear();
    _playing = false;
    Owner().SetActive(false);
    OnAnimationEnd()();
}

} // namespace Tamsel::Battle::Presentation
