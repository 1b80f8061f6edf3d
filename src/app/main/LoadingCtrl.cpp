#include "app/main/LoadingCtrl.h"

#include "util/extensions/ComponentEx.h"

namespace Tamsel {

void LoadingCtrl::SetConnecting(bool shown) {
    _connectingWanted = shown;
    Show();
}

void LoadingCtrl::SetLoading(bool shown) {
    _loadingWanted = shown;
    Show();
}

void LoadingCtrl::SetCovered(bool covered) {
    _covered = covered;
    Show();
}

void LoadingCtrl::SetHolding(bool holding) {
    _holding = holding;
    Show();
}

void LoadingCtrl::Show() const {
    // A screen that loads may also talk to the server: one indicator says enough, and the loading one says more.
    ComponentEx::SetActiveSafe(_loading, _loadingWanted);
    ComponentEx::SetActiveSafe(_connecting, _connectingWanted && !_covered && !(_loadingWanted && _loading));
    Check();
}

void LoadingCtrl::Check() const {
    ComponentEx::SetActiveSafe(_base, _holding || (_loading && _loading->ActiveSelf()) ||
                                          (_connecting && _connecting->ActiveSelf()));
}

} // namespace Tamsel
