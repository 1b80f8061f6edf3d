/*
 * Collects the routes that handler files declare, finds the one for a request, and turns malformed
 * bodies into refusals.
 */
#include "devserver/core/Routes.h"

namespace Tamsel::Server {
namespace {

/// By method and path. It is filled before main and never changes after.
std::map<std::pair<std::string, std::string>, Route>& Known() {
    // Made at first use, so it exists whichever file's routes are constructed first.
    static std::map<std::pair<std::string, std::string>, Route> routes;
    return routes;
}

} // namespace

Routes::Routes(std::initializer_list<Route> routes) {
    for (const Route& route : routes) {
        // A second handler for the same method and path throws during start-up, which ends the
        // program before it serves anything.
        if (!Known().try_emplace({route.method, route.path}, route).second) {
            throw std::logic_error(fmt::format("two handlers serve {} {}", route.method, route.path));
        }
    }
}

const Route* Routes::Find(std::string_view method, std::string_view path) {
    // Cuts the last segment until a route fits: "a/b/7" is tried as such, then as "a/b", then as
    // "a". The longest match therefore wins.
    for (size_t end = path.size(); end != path.npos; end = path.rfind('/')) {
        path = path.substr(0, end);
        if (const auto found = Known().find({std::string(method), std::string(path)}); found != Known().end()) {
            return &found->second;
        }
    }
    return nullptr;
}

void ReadBody(std::string_view json, const TypeInfo& type, void* request) {
    try {
        Json::ReadInto(json, type, request, Json::Dialect::Shared);
    } catch (const CodecError& error) {
        throw Refusal(static_cast<int>(ResultCode::BadRequest), error.what());
    }
}

} // namespace Tamsel::Server
