#pragma once

#include "devserver/http/Message.h"
#include "masterdata/enums/ResultCode.h"

#include <stdexcept>

namespace Tamsel::Server {

/// Thrown by a handler to answer with the game's error record. Whatever the request had changed is undone.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(ResultCode code) : Refusal(static_cast<int>(code), Engine::EnumToString(code)) {}
    Refusal(int code, const std::string& message, int status = Status::BadRequest)
        : std::runtime_error(message), _code(code), _status(status) {}

    Reply ToReply() const;

private:
    int _code;
    int _status;
};

/// Refuses unless `value` is true or points to something, and gives it back: `Require(FirstRow(...), code)->Price`.
template <class T> T Require(T value, ResultCode otherwise = ResultCode::BadRequest) {
    if (!value) {
        throw Refusal(otherwise);
    }
    return value;
}

} // namespace Tamsel::Server
