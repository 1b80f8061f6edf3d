#pragma once

#include "framework/Orvane.h"

namespace KestroFW {

/// The two requests that move an account to another device. They are not pinned, and their answers pass no response
/// handling.
class Orvane::Takeover {
public:
    static Routine GetCode(Action<const std::string&> onSucceeded, FailedWithCode onFailed);
    static Routine Execute(std::string code, Action<const std::string&> onSucceeded, FailedWithCode onFailed);
};

} // namespace KestroFW
