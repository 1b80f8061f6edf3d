#pragma once

#include "engine/reflect/Record.h"
#include "platform/net/HttpHeaders.h"

namespace KestroFW {

/// The body of an answer with which the game server refuses a request.
struct ErrorResult {
    /// The code for a purchase that has been credited before.
    static constexpr int AlreadyPurchase = 42;

    struct ErrorDetail {
        int code = 0;
        std::string message;
        RECORD(ErrorDetail, code, message);
    };

    /// The first code in the "errors" header as text, or else `defaultReason`.
    static std::string GetErrorReason(const Platform::HttpHeaders& responseHeaders, std::string defaultReason);

    /// False too for a text that is no such record.
    static bool HasError(std::string_view errorJson, int code);
    bool Contains(int code) const;

    bool hasError = false;
    std::vector<ErrorDetail> errors;
    RECORD(ErrorResult, hasError, errors);
};

} // namespace KestroFW
