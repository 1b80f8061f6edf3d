/*
 * Turns a refusal into the JSON error record, with its code, message and HTTP status.
 */
#include "devserver/core/Refusal.h"

#include "engine/codec/Json.h"
#include "framework/http/ErrorResult.h"

namespace Tamsel::Server {

Reply Refusal::ToReply() const {
    Reply reply = Reply::Json(Engine::Json::Write(KestroFW::ErrorResult{true, {{_code, what()}}}));
    reply.status = _status;
    return reply;
}

} // namespace Tamsel::Server
