#include "app/main/LoadingCtrl.h"

#include "util/extensions/ComponentEx.h"

namespace Tamsel {

void LoadingCtrl::SetConnecting(bool shown) {
    ComponentEx::SetActiveSafe(_connecting, shown);
    Check();
}

void LoadingCtrl::SetLoading(bool shown) {
    ComponentEx::SetActiveSafe(_loading, shown);
    Check();
}

void LoadingCtrl::Check() const {
    ComponentEx::SetActiveSafe(_base,
                               (_loading && _loading->ActiveSelf()) || (_connecting && _connecting->ActiveSelf()));
}

} // namespace Tamsel
