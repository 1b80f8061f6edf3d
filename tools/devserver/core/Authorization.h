#pragma once

#include "devserver/http/Message.h"
#include "devserver/state/Accounts.h"

namespace Tamsel::Server {

struct Backend;
enum class Proof;

/// Checks the "Authorization" header. Nothing when it proves nothing; an empty session for Proof::Application.
std::optional<Session> Authorize(const Backend& backend, const Incoming& request, Proof proof);

/// Gives an answer its "X-SIGN".
void Sign(Reply& reply, const std::string& secret);

} // namespace Tamsel::Server
