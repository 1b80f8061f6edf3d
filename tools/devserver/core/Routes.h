#pragma once

// What a file of handlers includes. Such a file ends with its routes, and needs no mention anywhere else:
//     const Routes routes = {
//         Get(EndPoint::GetUserStatus, &Status),          // StatusResponse Status(Call& call)
//         Post(EndPoint::UpdateUserName, &Rename),        // bool Rename(Call& call, const NameRequest& request)
//     };
// Bodies are JSON. A handler that returns nothing answers with an empty body, and one that returns a Reply with that.

#include "devserver/core/Call.h"
#include "engine/codec/Json.h"
#include "masterdata/EndPoint.h"

namespace Tamsel::Server {

/// How a request proves who sends it.
enum class Proof {
    /// Device header, token, and a signature with the session's secret over the header and the address or body.
    Session,

    /// The same, but signed with the token.
    SessionByToken,

    /// Device header, and a signature with the session's secret over the body, which names the token.
    TokenInBody,

    /// Only a signature with the application secret over the body. There is no session yet.
    Application,
};

/// One operation of the API.
struct Route {
    std::string method;

    /// It also serves the paths below it, unless one of them has a route of its own.
    std::string path;
    std::function<Reply(Call&)> handle;
    Proof proof = Proof::Session;
};

/// Makes routes known to the server, as a constant at namespace scope.
class Routes {
public:
    Routes(std::initializer_list<Route> routes);

    /// Null when nothing serves that path.
    static const Route* Find(std::string_view method, std::string_view path);
};

/// Reads a request's body; a malformed one is refused.
void ReadBody(std::string_view json, const TypeInfo& type, void* request);

namespace Detail {

template <class Run> Reply ReplyFrom(const Run& run) {
    if constexpr (std::is_void_v<decltype(run())>) {
        run();
        return {};
    } else if constexpr (std::same_as<decltype(run()), Reply>) {
        return run();
    } else {
        return Reply::Json(Json::Write(run()));
    }
}

template <class Result> std::function<Reply(Call&)> Adapt(Result (*handler)(Call&)) {
    return [handler](Call& call) { return ReplyFrom([&] { return handler(call); }); };
}

template <class Result, class Request> std::function<Reply(Call&)> Adapt(Result (*handler)(Call&, const Request&)) {
    return [handler](Call& call) {
        Request request{};
        ReadBody(call.Request().body, TypeOf<Request>(), &request);
        return ReplyFrom([&] { return handler(call, request); });
    };
}

} // namespace Detail

/// The handler is a function, or a lambda that captures nothing.
template <class Handler> Route Get(std::string path, Handler handler, Proof proof = Proof::Session) {
    return {"GET", std::move(path), Detail::Adapt(+handler), proof};
}

template <class Handler> Route Post(std::string path, Handler handler, Proof proof = Proof::Session) {
    return {"POST", std::move(path), Detail::Adapt(+handler), proof};
}

} // namespace Tamsel::Server
