#pragma once

#include "Prelude.h"
#include "ui/counters/UINumberImageCtrl.h"
#include "util/playback/AnimatorCtrl.h"

#include <vector>

namespace Tamsel::Battle::Presentation {

/// A number drawn in digit images that pops in, stays, or makes its final pop.
class UINumberImageObj final : public AnimatorCtrl {
    DESCRIBED(UINumberImageObj, AnimatorCtrl);

public:
    /// "In" when it is to stay, else "Pop".
    void CountUp(int num, bool stay);
    void Final(int num);
    void Out() { Play("Out"); }

private:
    void WhenCreated() override;

    UINumberImageCtrl _umberCtrl;
};

/// The mana that a chain of links earns, counted up over the board as a stream of numbers that pop one after another.
/// It holds the total once reached, and ends with a final pop when the board says that its chain is over.
class UIClossPopNumberImageCtrl final : public Component {
    DESCRIBED(UIClossPopNumberImageCtrl, Component);

public:
    /// Adds num to the total, to be counted within sec.
    void CountUp(int num, float sec);
    void TrySetFinal(bool final) { Final = final; }
    void Clear();

    Action<int> OnFinal;
    Action<int> OnUpdated;

    std::vector<Ref<UINumberImageObj>> Numbers;
    float Counter = 0;
    int Last = 0;
    float Speed = 0;
    bool Final = false;
    int Applied = -1;

private:
    void WhenCreated() override;
    void EachFrame() override;
    Ref<UINumberImageObj> Pop();
    void PopNumber(int n);
    void PauseAt(int n, bool final);
    static Routine HideAfter(Ref<UINumberImageObj> image);

    Ref<UINumberImageObj> _number;
    int _length = 4;
    float _span = 0.5f;
    float _minimum = 0.1f;
    float _minimumDisplaySec = 0.2f;
    int seek = 0;
    float delay = 0;
    float stack = 0;
};

/// Extra animations of the mana counter when the number it shows meets a border.
class UINumberCounterDirectionCtrl final : public Component {
    DESCRIBED(UINumberCounterDirectionCtrl, Component);

public:
    struct AnimationDirect {
        int Border = 0;
        std::string AnimationName;
        RECORD(AnimationDirect, Border, AnimationName);
    };

    struct CounterDirects {
        /// With fit, the entry whose border is n (borders descending); without, the last at most n (ascending).
        void TryDirect(int n, bool fit) const;
        void Hide() const;

        Ref<AnimatorCtrl> _manaPop;
        std::vector<AnimationDirect> _animations;
        RECORD(CounterDirects, _manaPop, _animations);
    };

private:
    void WhenCreated() override;
    void WhenDisabled() override;

    CounterDirects _finalDirects;
    CounterDirects _updateDirects;
};

} // namespace Tamsel::Battle::Presentation
