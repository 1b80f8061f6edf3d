#pragma once

#include "devserver/http/Message.h"
#include "devserver/state/Accounts.h"

namespace Tamsel::Server {

struct Backend;
enum class Proof;

/// The first header that the client always sends with an API request and this one lacks; null when none is missing.
const char* MissingHeader(const Incoming& request, Proof proof);

/// Checks the "Authorization" header, and that its device header is one of the client's, with all its members. Nothing
/// when it proves nothing; an empty session for Proof::Application.
std::optional<Session> Authorize(const Backend& backend, const Incoming& request, Proof proof);

/// Gives an answer its "X-SIGN".
void Sign(Reply& reply, const std::string& secret);

} // namespace Tamsel::Server
