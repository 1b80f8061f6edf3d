#pragma once

#include "Prelude.h"

namespace Tamsel {

/// The indicators for communication and for scene loading, and the backdrop that they share.
class LoadingCtrl {
public:
    void SetConnecting(bool shown);
    void SetLoading(bool shown);

    RECORD(LoadingCtrl, _base, _loading, _connecting);

private:
    void Check() const;

    Ref<Node> _base;
    Ref<Node> _loading;
    Ref<Node> _connecting;
};

} // namespace Tamsel
