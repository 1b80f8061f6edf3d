/*
 * Turns the written form of a fault into a Fault and lets it act on a request at two points.
 * Preempt may give an answer that replaces the handling altogether; otherwise Spoil changes the
 * handler's answer, before or after it is signed, or sets how it is to be delivered. Both only
 * read the fault, so one can strike many requests. Delay and Hold pass through both without a
 * change of their own.
 */
#include "devserver/http/Fault.h"

#include "devserver/core/Refusal.h"
#include "engine/format/Parse.h"
#include "engine/format/Strings.h"
#include "framework/settings/BackyardSettings.h"
#include "platform/files/Files.h"

#include <fmt/core.h>

namespace Tamsel::Server {
namespace {

using namespace Engine;
using KestroFW::BackyardSettings::SIGN_NAME;

// Splits at the first separator only, so a header value may contain further equals signs. Without
// a separator the whole text is the first part and the second is empty. Both parts are views into
// the given text.
std::pair<std::string_view, std::string_view> SplitOnce(std::string_view text, char separator) {
    const size_t at = text.find(separator);
    return {text.substr(0, at), at == text.npos ? "" : text.substr(at + 1)};
}

/// Changes the first, the middle and the last byte, so that no format reads it and no checksum fits.
void Damage(Reply& reply) {
    if (!reply.file.empty()) {
        // A file's content moves into the body and the file is cleared, so the damage reaches the
        // answer and never the file on disk.
        reply.body = Platform::Files::Read(std::exchange(reply.file, {})).value_or("");
    }
    if (const size_t size = reply.body.size(); size > 0) {
        // A set, since the positions coincide in short bodies. With two bytes they are 0, 1 and 1,
        // and a second pass over byte 1 could turn an exclamation mark into a question mark and
        // back.
        for (const size_t index : std::set<size_t>{0, size / 2, size - 1}) {
            reply.body[index] = reply.body[index] == '!' ? '?' : '!';
        }
    }
}

/// Adds a mission's progress to an answer that is a JSON object, as the server does when a request furthers one.
void ReportMission(Reply& reply, const std::vector<int>& mission) {
    constexpr std::string_view Member = R"("updateMissionResponses":[)";
    if (!reply.body.starts_with('{')) {
        return;
    }
    std::string progress = fmt::format(R"({{"missionId":{},"missionGroupId":{},"orderId":{},"userCount":{},)"
                                       R"("baseCount":{}}})",
                                       mission[0], mission[1], mission[2], mission[3], mission[4]);
    constexpr std::string_view NoMissions = R"("updateMissionResponses":null)";
    // Without this case the key would be added a second time below, as the search for an open
    // array does not find a null.
    if (const size_t none = reply.body.find(NoMissions); none != std::string::npos) {
        reply.body.replace(none, NoMissions.size(), fmt::format("{}{}]", Member, progress));
        return;
    }
    size_t at = reply.body.find(Member);
    if (at == std::string::npos) {
        // The member goes right behind the opening brace. An empty object is two bytes long and
        // needs no comma after it; any longer one does.
        progress = fmt::format("{}{}]{}", Member, progress, reply.body.size() > 2 ? "," : "");
        at = 1;
    } else {
        at += Member.size();
        // The new entry becomes the array's first, with a comma unless the array was empty.
        progress += reply.body[at] == ']' ? "" : ",";
    }
    reply.body.insert(at, progress);
}

} // namespace

Fault Fault::Parse(std::string_view text) {
    const auto [name, argument] = SplitOnce(text, ':');
    // A number is tried first: "400:1003" gives status 400 with error code 1003, and "504" a
    // status alone.
    if (const std::optional<int> status = TryParse<int>(name)) {
        return {Kind::Status, *status, argument.empty() ? std::nullopt : std::optional(Engine::Parse<int>(argument))};
    }
    const std::optional<Kind> kind = ParseEnum<Kind>(Strings::Replace(name, "-", ""), true);
    // The name "status" is refused, since a status fault is written as its number.
    if (!kind || kind == Kind::Status) {
        throw std::invalid_argument(fmt::format("there is no fault named {}", name));
    }
    Fault fault{*kind};
    if (kind == Kind::Delay) {
        fault.seconds = Engine::Parse<float>(argument);
    } else if (kind == Kind::Trickle || ((kind == Kind::Endless || kind == Kind::Flood) && !argument.empty())) {
        fault.pace = Engine::Parse<double>(argument);
        if (fault.pace <= 0) {
            throw std::invalid_argument("a trickle's or an endless body's pace is above 0");
        }
    } else if (kind == Kind::Header) {
        std::tie(fault.headerName, fault.headerValue) = SplitOnce(argument, '=');
    } else if (kind == Kind::Mission) {
        for (const std::string_view number : Strings::Split(argument, ",")) {
            fault.mission.push_back(Engine::Parse<int>(number));
        }
        // ReportMission reads five numbers by index and relies on this check.
        if (fault.mission.size() != 5) {
            throw std::invalid_argument("a mission fault names mission, group, order, count and goal");
        }
    }
    return fault;
}

std::optional<Reply> Fault::Preempt() const {
    if (kind == Kind::Refuse) {
        return Reply{.delivery = Reply::Delivery::Nothing};
    }
    // A success status does not stop the handling: the request takes effect, and Spoil sets the
    // status afterwards. With any other, the handler never runs.
    if (kind != Kind::Status || Platform::IsSuccessStatus(status)) {
        return std::nullopt;
    }
    return errorCode ? Refusal(*errorCode, "armed fault", status).ToReply() : Reply{.status = status};
}

void Fault::Spoil(Reply& reply, const std::function<void(Reply&)>& sign) const {
    // These two change the body before it is signed, so the signature fits the changed content.
    // The faults below strike after signing, so Damaged leaves a signature that belongs to the
    // undamaged body.
    if (kind == Kind::Nonsense) {
        Damage(reply);
    } else if (kind == Kind::Mission) {
        ReportMission(reply, mission);
    }
    sign(reply);
    switch (kind) {
    case Kind::Status:
        reply.status = status;
        break;
    case Kind::Drop:
        reply.delivery = Reply::Delivery::Nothing;
        break;
    case Kind::Cut:
        reply.delivery = Reply::Delivery::Half;
        break;
    case Kind::BadSignature:
        reply.headers[SIGN_NAME].insert(0, "x");
        break;
    case Kind::Damaged:
        Damage(reply);
        break;
    case Kind::Empty:
        // Keeps the headers, the signature among them, and resets all else, the status included.
        reply = {.headers = reply.headers};
        break;
    case Kind::Header:
        // Set after signing, so it replaces a header of the same name, even the signature.
        reply.headers[headerName] = headerValue;
        break;
    case Kind::Trickle:
        reply.delivery = Reply::Delivery::Trickle;
        reply.pace = pace;
        break;
    case Kind::Stall:
        reply.delivery = Reply::Delivery::Stall;
        break;
    case Kind::Endless:
    case Kind::Flood:
        reply.delivery = kind == Kind::Endless ? Reply::Delivery::Endless : Reply::Delivery::Flood;
        reply.pace = pace;
        break;
    default:
        break;
    }
}

bool PathMatches(std::string_view path, std::string_view pattern) {
    pattern.remove_prefix(pattern.starts_with('/') ? 1 : 0);
    // The slashes around both make only whole components match: "api/user" is found in
    // "api/user/7" but not in "api/users".
    return pattern == "*" || Strings::Contains(fmt::format("/{}/", path), fmt::format("/{}/", pattern));
}

} // namespace Tamsel::Server
