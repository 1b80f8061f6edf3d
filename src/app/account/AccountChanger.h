#pragma once

#include "Prelude.h"

namespace Tamsel {

/// Links a guest to a social account, and returns to the title so that the client logs in with it.
///     co_await AccountChanger().Run();
class AccountChanger : public Trackable {
public:
    Routine Run();
};

} // namespace Tamsel
