#pragma once

#include "devserver/http/Message.h"
#include "engine/reflect/Enum.h"

namespace Tamsel::Server {

/// One way for a request to go wrong; docs/server.md lists how each is written.
struct Fault {
    NESTED_ENUM(Kind, int32_t, None, Status, Delay, Refuse, Drop, Cut, BadSignature, Damaged, Nonsense, Empty, Header,
                Mission, Trickle, Stall, Endless, Flood, Hold);

    /// "504", "400:1003", "delay:2.5", "bad-signature", "header:appversion=2.0", "mission:101,1,1,3,10",
    /// "trickle:20", "stall", "endless:1000000", "flood", "hold"... Throws
    /// std::invalid_argument.
    static Fault Parse(std::string_view text);

    /// The answer that takes the place of handling the request, for the faults that strike so early.
    std::optional<Reply> Preempt() const;

    /// Spoils an answer. `sign` is called at the point where the answer is to get its signature.
    void Spoil(Reply& reply, const std::function<void(Reply&)>& sign) const;

    Kind kind = Kind::None;
    int status = 0;
    std::optional<int> errorCode;
    float seconds = 0;

    /// Of a trickle, the seconds between two bytes; of an endless or flooding body, its bytes a second.
    double pace = 0;
    std::string headerName;
    std::string headerValue;

    /// The progress that a JSON object answer reports as well: mission, group, order, the player's count, the goal.
    std::vector<int> mission;
};

/// Whether `pattern` is "*", or some whole components of the path in a row: "api/user", "status", "Gem1".
bool PathMatches(std::string_view path, std::string_view pattern);

} // namespace Tamsel::Server
