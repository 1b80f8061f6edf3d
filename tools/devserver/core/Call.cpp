/*
 * Gives a handler its request, its caller and the server's shared state. The time is read once, at
 * construction, and the tables are fetched at first use and then kept, so neither changes during a
 * call. Request and backend are held by reference and must outlive the call.
 */
#include "devserver/core/Call.h"

#include "devserver/core/Backend.h"
#include "engine/format/Strings.h"
#include "platform/net/Url.h"

namespace Tamsel::Server {

Call::Call(Backend& backend, const Incoming& request, Session session, std::string segments)
    : _backend(backend), _request(request), _session(std::move(session)), _segments(std::move(segments)),
      _documents(backend.database), _now(backend.Now()) {}

std::optional<std::string> Call::QueryText(std::string_view name) const {
    const size_t start = _request.target.find('?');
    const std::string query = start == std::string::npos ? "" : _request.target.substr(start + 1);
    for (const std::string& parameter : Strings::Split(query, "&")) {
        const size_t equals = parameter.find('=');
        // A parameter without "=" is skipped, and the first match wins. Only the value is
        // unescaped; the name is compared as it was sent.
        if (equals != parameter.npos && Strings::EqualsIgnoreCase(parameter.substr(0, equals), name)) {
            return Platform::Url::Unescape(parameter.substr(equals + 1));
        }
    }
    return std::nullopt;
}

std::optional<std::string> Call::SegmentText(size_t index) const {
    const std::vector<std::string> segments = Strings::Split(_segments, "/", Strings::Empty::Drop);
    return index < segments.size() ? std::optional(segments[index]) : std::nullopt;
}

// Swaps the player id alone; the rest of the session stays the caller's. The id is put back on an
// exception too, so calls can be nested.
void Call::As(int player, const std::function<void()>& work) {
    const int caller = std::exchange(_session.player, player);
    try {
        work();
    } catch (...) {
        _session.player = caller;
        throw;
    }
    _session.player = caller;
}

std::vector<int> Call::PlayerIds() const {
    return _backend.accounts.PlayerIds();
}

const Tables& Call::Rules() {
    return _rules ? *_rules : _rules.emplace(_backend.published.GetTables());
}

const Switches& Call::GetSwitches() const {
    return _backend.switches;
}

int Call::Random(int min, int max) {
    // The distribution includes its upper bound, hence max - 1: Random(1, 4) gives 1, 2 or 3. An
    // empty range leaves the generator untouched, so later draws do not shift.
    return max > min ? std::uniform_int_distribution(min, max - 1)(_backend.random) : min;
}

} // namespace Tamsel::Server
