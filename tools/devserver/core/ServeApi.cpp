// The road of an API request: route, proof, switches, replay and transaction.

#include "devserver/core/Authorization.h"
#include "devserver/core/Backend.h"
#include "devserver/core/Dispatch.h"
#include "devserver/core/Routes.h"
#include "framework/http/HTTPHelper.h"
#include "framework/settings/BackyardSettings.h"

namespace Tamsel::Server {
namespace {

using namespace KestroFW::BackyardSettings;

/// How many answers are kept, over all players, for requests that are sent again.
constexpr int RememberedAnswers = 256;

/// The status that the switches give to a call of the game's own.
int StatusBySwitches(const Switches& switches) {
    // The order is the precedence: with maintenance and appUpdate both on, the client hears of
    // maintenance.
    return switches.maintenance        ? MAINTENANCE_CODE
           : switches.appUpdate        ? MUST_APP_UPD_CODE
           : switches.resourceUpdate   ? MUST_RES_UPD_CODE
           : switches.appUpdateAdvised ? SHOULD_APP_UPD_CODE
                                       : Status::Ok;
}

std::optional<Reply> Recall(Database& database, int player, const std::string& requestKey) {
    const auto rows =
        database.Run("SELECT content_type, body FROM answers WHERE player = ? AND request = ?", {player, requestKey});
    return rows.empty() ? std::nullopt : std::optional(Reply::Of(rows[0][0], rows[0][1]));
}

void Remember(Database& database, int player, const std::string& requestKey, const Reply& reply) {
    database.Run("INSERT INTO answers (player, request, content_type, body) VALUES (?, ?, ?, ?)",
                 {player, requestKey, Platform::HeaderValue(reply.headers, "Content-Type"), reply.body});
    // Keeps the newest answers only: after row 1000, those numbered up to 744 go and 256 stay.
    database.Run("DELETE FROM answers WHERE number <= last_insert_rowid() - ?", {RememberedAnswers});
}

/// A request that has been answered before gets that answer again and changes nothing.
Reply HandleOnce(Backend& backend, const Route& route, const Incoming& request, const Session& session) {
    const std::string requestId = request.Header(KestroFW::HTTPHelper::RequestIdKey);
    // The target is part of the key, so an id used again at another address counts as a new
    // request.
    const std::string requestKey = requestId + " " + request.target;
    // Covers the lookup, the handler's changes and the stored answer together. Leaving by an
    // exception skips the commit, so a failed request leaves neither changes nor an answer to
    // repeat.
    Database::Transaction transaction(backend.database);
    if (const std::optional<Reply> earlier = Recall(backend.database, session.player, requestKey)) {
        return *earlier;
    }
    // The last argument is what follows the route's path: "/7" when the route "a/b" serves
    // "a/b/7".
    Call call(backend, request, session, request.path.substr(route.path.size()));
    Reply reply = route.handle(call);
    call.Save();
    // Without an id, a repeat can't be told from a new request. Other statuses are not kept, so
    // sending such a request again runs the handler again, though its changes are still committed
    // below.
    if (!requestId.empty() && reply.status == Status::Ok) {
        Remember(backend.database, session.player, requestKey, reply);
    }
    transaction.Commit();
    return reply;
}

} // namespace

Outcome ServeApi(Backend& backend, const Incoming& request) {
    const Route* route = Routes::Find(request.method, request.path);
    if (!route) {
        Log::Warning("The server has no handler for {} {}", request.method, request.path);
        return {{.status = Status::NotFound}};
    }
    const std::optional<Session> session = Authorize(backend, request, route->proof);
    // The switch is tested after the real check and gives the same answer as a failed proof.
    if (!session || backend.switches.failAuthentication) {
        return {{.status = Status::Unauthorized}};
    }
    if (const char* missing = MissingHeader(request, route->proof)) {
        Log::Warning("The server refuses {} {}, which lacks {}", request.method, request.path, missing);
        return {{.status = Status::BadRequest}};
    }
    const int status = request.path.starts_with("api/v1/") ? Status::Ok : StatusBySwitches(backend.switches);
    // A status that is no success ends the call before the handler runs, so nothing changes and
    // the reply goes out without a signature.
    if (!Platform::IsSuccessStatus(status)) {
        return {{.status = status}};
    }
    Reply reply = HandleOnce(backend, *route, request, *session);
    // A success status from the switches replaces a plain Ok, while a handler's own status stands.
    // The stored answer was written before this, so a repeated request gets its status from the
    // switches as they are now.
    if (reply.status == Status::Ok) {
        reply.status = status;
    }
    return {std::move(reply), session->secret};
}

} // namespace Tamsel::Server
