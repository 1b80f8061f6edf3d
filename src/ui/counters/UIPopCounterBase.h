#pragma once

#include "Prelude.h"

namespace Tamsel {

class AnimatorCtrl;

/// A number that pops up, counts towards a growing total, and bows out once it is told to finish and has arrived.
class UIPopCounterBase : public Component {
    DESCRIBED(UIPopCounterBase, Component);

public:
    virtual bool IsPoping() const { return _speed > 0; }
    bool IsVisible() const { return Owner().ActiveSelf(); }
    const Ref<AnimatorCtrl>& Anime() const { return _anime; }

    /// Ignores what is not positive.
    void Add(int num);
    void SetTotal(int total);
    void SetFinish() { _finish = true; }
    virtual void Clear();

protected:
    void EachFrame() override;
    virtual void OnFinish() {}
    virtual void OnUpdateCounter(int count) = 0;

private:
    void Pop();
    void Finish();

    Ref<AnimatorCtrl> _anime;
    /// Seconds from the shown value to a new total.
    float _time = 1;

    int _total = 0;
    float _counter = 0;
    float _speed = 0;
    bool _playLock = false;
    bool _finish = false;
};

} // namespace Tamsel
