#pragma once

#include "Prelude.h"

namespace Tamsel {

/// The indicators for communication and for scene loading, and the backdrop that they share. While a screen loads,
/// its indicator stands for both.
class LoadingCtrl {
public:
    void SetConnecting(bool shown);
    void SetLoading(bool shown);
    /// While something above the game waits for the player's answer, such as the publisher's choice of account, the
    /// communication indicator gives way to it: what the player waits on then is his own choice.
    void SetCovered(bool covered);
    /// While the screens are to take no touch and there is nothing to wait for, the backdrop stands alone, without
    /// either indicator.
    void SetHolding(bool holding);

    RECORD(LoadingCtrl, _base, _loading, _connecting);

private:
    void Show() const;
    void Check() const;

    Ref<Node> _base;
    Ref<Node> _loading;
    Ref<Node> _connecting;
    bool _loadingWanted = false;
    bool _connectingWanted = false;
    bool _covered = false;
    bool _holding = false;
};

} // namespace Tamsel
