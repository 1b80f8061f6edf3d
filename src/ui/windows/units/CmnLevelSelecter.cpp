/*
 * Steps a number with four buttons that all go through Move, which clamps the target and lets only
 * a real change reach SetLevel and then OnValueMoved. Init stores the bounds before the first
 * level, because the text and the button states depend on them.
 */
#include "ui/windows/units/CmnLevelSelecter.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(CmnLevelSelecter) {
    FIELDS(_downBtn, _upBtn, _text, LevelSelectTextFormat);
    OPTIONAL_FIELDS(_maxBtn, _resetBtn);
}

void CmnLevelSelecter::WhenCreated() {
    _downBtn.SetListener(Bind(this, [this] { Move(-1); }));
    _upBtn.SetListener(Bind(this, [this] { Move(1); }));
    // With bounds 1 and 10, level 4 aims at 14 here or at -6 on reset, and Move clamps these to 10
    // and 1.
    _maxBtn.SetListener(Bind(this, [this] { Move(Upper); }));
    _resetBtn.SetListener(Bind(this, [this] { Move(-Upper); }));
}

void CmnLevelSelecter::Init(int buttom, int upper) {
    Buttom = buttom;
    Upper = upper;
    SetLevel(buttom);
}

void CmnLevelSelecter::SetLevel(int level) {
    _text->SetText(Format(LevelSelectTextFormat, level, Upper));
    _now = level;
    // Works out both step buttons for the new level, and so also lifts an earlier lock.
    SetLock(false);
}

void CmnLevelSelecter::SetLock(bool locked) {
    _downBtn.SetEnable(!locked && Buttom < _now);
    _upBtn.SetEnable(!locked && _now < Upper);
}

void CmnLevelSelecter::Move(int add) {
    const int target = _now + add > Upper ? Upper : std::max(_now + add, Buttom);
    if (target != _now) {
        SetLevel(target);
        OnValueMoved(target);
    }
}

void CmnLevelSelecter::Dispose() {
    for (UIButtonCtrl* button : {&_downBtn, &_upBtn, &_maxBtn, &_resetBtn}) {
        button->SetListener(nullptr);
    }
}

} // namespace Tamsel
