#include "util/flow/OperationalCoroutine.h"

namespace Tamsel {

void OperationalCoroutine::Overwrite(Routine routine) {
    _next = std::move(routine);
    _overwrite = true;
}

void OperationalCoroutine::Clear() {
    Overwrite(nullptr);
    _nests.clear();
}

bool OperationalCoroutine::Update() {
    if (std::exchange(_overwrite, false)) {
        _nests.clear();
    }
    if (_next) {
        _nests.push_back(std::exchange(_next, nullptr));
    }
    if (_nests.empty()) {
        return false;
    }

    // A copy, and the stack is looked at again after each step: the routine may clear this runner.
    Routine innermost = _nests.back();
    if (!innermost.MoveNext()) {
        std::erase(_nests, innermost);
        return !_nests.empty();
    }
    for (Routine child = innermost.Current(); !_nests.empty() && child != innermost && child.MoveNext();
         child = innermost.Current()) {
        if (!_nests.empty()) {
            _nests.push_back(child);
        }
        innermost = child;
    }
    return true;
}

} // namespace Tamsel
