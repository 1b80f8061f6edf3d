#pragma once

#include "Prelude.h"

#include <memory>
#include <vector>

namespace Tamsel::Battle::Presentation {

/// One wait of the battle: a time first, then a condition. Records are pooled by WaitForYields and used again.
class WaitForYield {
public:
    /// What to wait on; none waits for the time alone.
    Function<bool()> Func;
    /// True waits while the condition holds, false until it holds.
    bool Res = false;
    /// Seconds of scaled frame time to wait before the condition is looked at.
    float Sec = 0;

    /// The wait of one record. A time of 0 or less takes no frame, nor does a condition that is met already.
    static Routine WaitFor(std::shared_ptr<WaitForYield> record);
    void Clear();
};

/// The records of idle waits. A wait that is stopped before its end never comes back, and the pool then makes a new
/// one when it runs short.
class WaitForYields final : public Trackable {
public:
    Routine Wait(Function<bool()> func, bool res);
    Routine Wait(float sec);

    /// The idle record at the front, or a new one, set to these values.
    std::shared_ptr<WaitForYield> Pop(Function<bool()> func, bool res, float sec);

    /// Runs the record's wait, then clears it and puts it at the back of the idle list.
    Routine WaitFor(std::shared_ptr<WaitForYield> record);

    std::vector<std::shared_ptr<WaitForYield>> StackWaitFor;
};

/// The waits that the battle's presentations yield to, all drawn from one pool of records.
class BattleUtil {
public:
    /// Ends once the condition holds.
    static Routine WaitUntil(Function<bool()> func);
    /// Ends once the condition no longer holds.
    static Routine WaitWhile(Function<bool()> func);
    /// Ends when that much scaled frame time has passed.
    static Routine WaitForSeconds(float sec);

    /// The pool that every battle wait shares.
    static WaitForYields& Yields() { return *yiels; }

private:
    static inline PerRun<WaitForYields> yiels;
};

} // namespace Tamsel::Battle::Presentation
