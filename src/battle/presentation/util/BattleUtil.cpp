/*
 * Turns the battle's waits into coroutines that run on pooled records. The static functions hand
 * their condition or time to the shared pool, which fills a record at once, when the wait is asked
 * for, and returns a routine that holds it. When that routine has run to its end, the record goes
 * back to the idle list for a later wait.
 */
#include "battle/presentation/util/BattleUtil.h"

namespace Tamsel::Battle::Presentation {

Routine WaitForYield::WaitFor(std::shared_ptr<WaitForYield> record) {
    if (record->Sec > 0) {
        co_await Seconds(record->Sec);
        record->Sec = 0;
    }
    if (record->Func) {
        co_await (record->Res ? While(record->Func) : Until(record->Func));
    }
}

void WaitForYield::Clear() {
    Func = {};
    Sec = 0;
    Res = false;
}

Routine WaitForYields::Wait(Function<bool()> func, bool res) {
    return WaitFor(Pop(std::move(func), res, 0));
}

Routine WaitForYields::Wait(float sec) {
    return WaitFor(Pop({}, false, sec));
}

std::shared_ptr<WaitForYield> WaitForYields::Pop(Function<bool()> func, bool res, float sec) {
    std::shared_ptr<WaitForYield> record;
    if (StackWaitFor.empty()) {
        record = std::make_shared<WaitForYield>();
    } else {
        record = StackWaitFor.front();
        StackWaitFor.erase(StackWaitFor.begin());
    }
    record->Func = std::move(func);
    record->Res = res;
    record->Sec = sec;
    return record;
}

Routine WaitForYields::WaitFor(std::shared_ptr<WaitForYield> record) {
    co_await WaitForYield::WaitFor(record);
    // Clearing comes before the return to the list, so an idle record doesn't keep alive what its
    // condition captured.
    record->Clear();
    StackWaitFor.push_back(std::move(record));
}

Routine BattleUtil::WaitUntil(Function<bool()> func) {
    return yiels->Wait(std::move(func), false);
}

Routine BattleUtil::WaitWhile(Function<bool()> func) {
    return yiels->Wait(std::move(func), true);
}

Routine BattleUtil::WaitForSeconds(float sec) {
    return yiels->Wait(sec);
}

} // namespace Tamsel::Battle::Presentation
