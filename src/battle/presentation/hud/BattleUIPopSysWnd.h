#pragma once

#include "Prelude.h"
#include "util/playback/PlayModule.h"

namespace Engine {
class Text;
} // namespace Engine

namespace Tamsel {
class AnimatorCtrl;
} // namespace Tamsel

namespace Tamsel::Battle::Presentation {

/// A message over the battle, such as an enemy's announcement: it plays in, holds for its time, plays out and hides,
/// then tells its end.
class BattleUIPopSysWnd final : public PlayModuleCtrlObjectBase {
    DESCRIBED(BattleUIPopSysWnd, PlayModuleCtrlObjectBase);

public:
    void SetMsg(std::string_view msg);
    float ShowTime() const { return _showTime; }
    void SetShowTime(float seconds) { _showTime = seconds; }
    void Open(std::string_view msg, float sec);
    void Play(float delay = 0) override;
    bool IsPlaying() const override { return _playing; }

private:
    void Hold();
    void Hide();

    Ref<AnimatorCtrl> _ctrl;
    Ref<Text> _msg;
    float _showTime = 2;
    Subscription _proc;
    bool _playing = false;
};

/// A lighter message that only plays in, then hides and tells its end.
class BattleUITapCntWnd final : public PlayModuleCtrlObjectBase {
    DESCRIBED(BattleUITapCntWnd, PlayModuleCtrlObjectBase);

public:
    void SetMsg(std::string_view msg);
    float ShowTime() const { return _showTime; }
    void SetShowTime(float seconds) { _showTime = seconds; }
    void Open(std::string_view msg, float sec);
    void Play(float delay = 0) override;
    bool IsPlaying() const override { return _playing; }

private:
    void Hide();

    Ref<AnimatorCtrl> _ctrl;
    Ref<Text> _msg;
    float _showTime = 0;
    Subscription _proc;
    bool _playing = false;
};

} // namespace Tamsel::Battle::Presentation
