/*
 * Picks the answer to a request by its path: the gate document, a file below the content path, or
 * else an API call. An exception from any branch ends here as a reply, so the caller gets an
 * Outcome for refusals and failures too. Only the API branch can bring a secret to sign with.
 */
#include "devserver/core/Dispatch.h"

#include "Prelude.h"
#include "devserver/core/Refusal.h"
#include "engine/codec/Json.h"
#include "framework/auth/AuthRecords.h"

namespace Tamsel::Server {
namespace {

constexpr const char* AppVersionHeader = "X-App-Version";

} // namespace

Outcome Dispatch(Backend& backend, const std::string& origin, const Incoming& request) {
    try {
        if (request.path == GatePath) {
            // The gate lookup always says which version asks.
            if (request.Header(AppVersionHeader).empty()) {
                Log::Warning("The server refuses {}, which lacks {}", request.path, AppVersionHeader);
                return {{.status = Status::BadRequest}};
            }
            // The entry points become JSON text first, and that text is then a value inside the
            // gate's own JSON.
            const KestroFW::EntryPoints domains{origin, origin + std::string(ContentPath)};
            return {Reply::Json(Json::Write(KestroFW::GateResponse{Json::Write(domains)}))};
        }
        return request.path.starts_with(ContentPath) ? Outcome{ServeContent(backend, request)}
                                                     : ServeApi(backend, request);
    } catch (const Refusal& refusal) {
        Log::Info("The server refuses {}: {}", request.path, refusal.what());
        return {refusal.ToReply()};
    } catch (...) {
        Log::CurrentException("the server's handler of " + request.path);
        return {{.status = Status::InternalError}};
    }
}

} // namespace Tamsel::Server
