#pragma once

#include "Prelude.h"
#include "devserver/core/Published.h"
#include "devserver/core/Refusal.h"
#include "devserver/core/Switches.h"
#include "devserver/state/Accounts.h"
#include "devserver/state/Documents.h"
#include "engine/format/DateTimeOffset.h"
#include "engine/format/Parse.h"
#include "engine/reflect/Describe.h"

namespace Tamsel::Server {

struct Backend;

/// One request as its handler sees it: what was asked, by whom, and everything that the answer may depend on.
/// It is one transaction: changes to stored records are kept when the handler returns, and undone when it throws.
class Call {
public:
    /// `segments` is what follows the route's own path.
    Call(Backend& backend, const Incoming& request, Session session, std::string segments = {});

    const Incoming& Request() const { return _request; }
    const Session& GetSession() const { return _session; }
    int PlayerId() const { return _session.player; }

    /// A component of the path after the route's own, as a number or a text. Refuses when it is missing or malformed.
    template <class T = int> T Segment(size_t index = 0) const { return Convert<T>(SegmentText(index)); }

    /// A parameter of the query, likewise. Its name is matched in any case.
    template <class T = int> T Query(std::string_view name) const { return Convert<T>(QueryText(name)); }
    std::optional<std::string> QueryText(std::string_view name) const;

    /// The caller's stored record of that type, to read and to change. A player who has none yet gets its defaults,
    /// and then its `void Begin(Call&)` if it has one.
    template <class T> T& Mine() { return Of<T>(PlayerId()); }

    /// The same of any player. Begin runs as that player.
    template <class T> T& Of(int player) {
        const Documents::Opened document = _documents.Open(player, TypeOf<T>());
        T& record = *static_cast<T*>(document.value);
        if constexpr (requires { record.Begin(*this); }) {
            if (document.isNew) {
                As(player, [&] { record.Begin(*this); });
            }
        }
        return record;
    }

    /// The one record of that type that belongs to the server rather than to a player.
    template <class T> T& Shared() { return Of<T>(0); }

    /// Runs `work` as though another player had called.
    void As(int player, const std::function<void()>& work);

    /// Makes the caller a new player again, under the same id. References to the old records end here.
    void ErasePlayer() { _documents.Erase(PlayerId()); }
    std::vector<int> PlayerIds() const;

    /// The master tables, which stay the same throughout the call.
    const Tables& Rules();
    const Switches& GetSwitches() const;
    DateTimeOffset Now() const { return _now; }

    /// In [min, max); min when the range is empty. The server's seed makes it repeatable.
    int Random(int min, int max);

    /// For the few handlers that deal with accounts and published files.
    Backend& GetBackend() const { return _backend; }

    /// Writes the changed records. For the server only.
    void Save() { _documents.Save(); }

private:
    template <class T> static T Convert(const std::optional<std::string>& text) {
        if constexpr (std::same_as<T, std::string>) {
            return *Require(text);
        } else {
            return *Require(TryParse<T>(*Require(text)));
        }
    }

    std::optional<std::string> SegmentText(size_t index) const;

    Backend& _backend;
    const Incoming& _request;
    Session _session;
    std::string _segments;
    Documents _documents;
    std::optional<Tables> _rules;
    DateTimeOffset _now;
};

} // namespace Tamsel::Server
