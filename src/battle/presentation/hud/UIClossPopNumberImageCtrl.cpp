/*
 * Counts a running total upwards and shows it as a stream of numbers that take turns in a small
 * ring of copies. CountUp raises the goal and sets the speed; each frame then moves Counter
 * towards it, popping a number when enough has been gained and holding the goal once reached. With
 * Final set, reaching the goal plays the last pop, reports it and resets the count. The direction
 * component on the same object hears of these steps through two callbacks.
 */
#include "battle/presentation/hud/UIClossPopNumberImageCtrl.h"

#include "engine/core/Time.h"
#include "engine/reflect/Describe.h"

#include <cmath>

namespace Tamsel::Battle::Presentation {

DESCRIBE(UINumberImageObj) {
    FIELDS(_umberCtrl);
    type.States({"In", "Pop", "Final", "Out"});
}

DESCRIBE(UIClossPopNumberImageCtrl) {
    FIELDS(_number);
    OPTIONAL_FIELDS(_length, _span, _minimum, _minimumDisplaySec);
}

DESCRIBE(UINumberCounterDirectionCtrl) {
    OPTIONAL_FIELDS(_finalDirects, _updateDirects);
}

void UINumberImageObj::WhenCreated() {
    AnimatorCtrl::WhenCreated();
    _umberCtrl.Ready();
}

void UINumberImageObj::CountUp(int num, bool stay) {
    _umberCtrl.SetNumber(num);
    Play(stay ? "In" : "Pop");
}

void UINumberImageObj::Final(int num) {
    _umberCtrl.SetNumber(num);
    Play("Final");
}

void UIClossPopNumberImageCtrl::WhenCreated() {
    if (!Numbers.empty()) {
        return;
    }
    Numbers.push_back(_number);
    const auto& original = _number->Owner();
    // _number itself is the first of _length, so the default of 4 makes three copies.
    for (int i = 1; i < _length; ++i) {
        const auto copy = Instantiate(_number, original.Parent());
        copy->Owner().SetLocalPosition(original.LocalPosition());
        copy->Owner().SetLocalScale(original.LocalScale());
        Numbers.push_back(copy);
    }
    for (const auto& number : Numbers) {
        number->Owner().SetActive(false);
    }
}

void UIClossPopNumberImageCtrl::CountUp(int num, float sec) {
    Owner().SetActive(true);
    Final = false;
    Last += num;
    // The speed covers what is left from the present Counter, so a call halfway through keeps the
    // progress: from 0 to 10 in 1 second with the default _span gives 10 / 1.5, about 6.7 a
    // second.
    Speed = (static_cast<float>(Last) - Counter) / (std::max(sec, _minimumDisplaySec) + _span);
}

void UIClossPopNumberImageCtrl::Clear() {
    Counter = 0;
    Last = 0;
    Speed = 0;
    Final = false;
    Applied = -1;
    seek = 0;
    delay = 0;
    stack = 0;
}

void UIClossPopNumberImageCtrl::EachFrame() {
    const bool reached = Counter >= static_cast<float>(Last);
    // A reached total stays on show until Final is set or more is added.
    if (Last < 1 || (reached && !Final)) {
        return;
    }
    const float s = stack + Speed * Time::Delta();
    // While a number has its minimum time, the gain is saved in stack and added to Counter
    // afterwards, so the wait loses no progress.
    if (delay > 0) {
        stack = s;
        delay -= Time::Delta();
        return;
    }
    const bool final = Final;
    Counter += s;
    stack = 0;
    if (Counter >= static_cast<float>(Last)) {
        PauseAt(Last, final);
        delay = _minimum;
        if (final) {
            if (OnFinal) {
                // Comes before Clear, which sets Last to zero.
                OnFinal(Last);
            }
            Clear();
        }
        return;
    }
    // Whole numbers may be skipped: with 3 shown, a Counter of 4.2 pops 4, and one of 6.7 pops 6.
    // Applied starts at -1 so that 0 can be shown too.
    if (Counter > static_cast<float>(Applied + 1)) {
        PopNumber(static_cast<int>(std::floor(Counter)));
        if (OnUpdated) {
            OnUpdated(Applied);
        }
        delay = _minimum;
    }
}

Routine UIClossPopNumberImageCtrl::HideAfter(Ref<UINumberImageObj> image) {
    co_await While([image] { return image && image->IsPlaying(); });
    if (image) {
        image->Owner().SetActive(false);
    }
}

Ref<UINumberImageObj> UIClossPopNumberImageCtrl::Pop() {
    const auto& current = Numbers[seek];
    if (current->Owner().ActiveSelf()) {
        // The number that was shown makes way, and hides once it has gone.
        current->Out();
        StartRoutine(HideAfter(current));
    }
    // Moves round the ring, so the number just shown keeps its own object while it plays out.
    seek = (seek + 1) % static_cast<int>(Numbers.size());
    const auto& next = Numbers[seek];
    next->Owner().SetAsLastSibling();
    return next;
}

void UIClossPopNumberImageCtrl::PopNumber(int n) {
    Applied = n;
    const auto image = Pop();
    image->CountUp(n, false);
    image->OnAnimationEnd().Add(this, [image] {
        if (image) {
            image->Owner().SetActive(false);
        }
    });
}

void UIClossPopNumberImageCtrl::PauseAt(int n, bool final) {
    Applied = n;
    const auto image = Pop();
    if (!final) {
        image->CountUp(n, true);
        return;
    }
    image->Final(n);
    // Only the final pop hides the whole counter; the next CountUp switches it on again.
    image->OnAnimationEnd().Add(this, [this, image] {
        if (image) {
            image->Owner().SetActive(false);
        }
        Owner().SetActive(false);
    });
}

void UINumberCounterDirectionCtrl::CounterDirects::TryDirect(int n, bool fit) const {
    if (!_manaPop) {
        return;
    }
    const AnimationDirect* found = nullptr;
    for (const auto& entry : _animations) {
        // Both searches rely on sorted borders. For n = 25, borders 30, 20, 10 with fit stop at 20
        // and find nothing, while 10, 20, 30 without fit give 20.
        if (fit) {
            if (entry.Border < n) {
                break;
            }
            if (entry.Border == n) {
                found = &entry;
                break;
            }
        } else {
            if (entry.Border > n) {
                break;
            }
            found = &entry;
        }
    }
    if (found) {
        _manaPop->Play(found->AnimationName);
    }
}

void UINumberCounterDirectionCtrl::CounterDirects::Hide() const {
    if (_manaPop) {
        _manaPop->Owner().SetActive(false);
    }
}

void UINumberCounterDirectionCtrl::WhenCreated() {
    const auto counter = GetComponent<UIClossPopNumberImageCtrl>();
    if (!counter) {
        return;
    }
    counter->OnFinal = Bind(this, [this](int n) { _finalDirects.TryDirect(n, false); });
    counter->OnUpdated = Bind(this, [this](int n) { _updateDirects.TryDirect(n, true); });
}

void UINumberCounterDirectionCtrl::WhenDisabled() {
    _finalDirects.Hide();
    _updateDirects.Hide();
}

} // namespace Tamsel::Battle::Presentation
