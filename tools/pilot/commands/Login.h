#pragma once

namespace Tamsel::Pilot {

class Session;

/// The player is logged in: the player's data and the master data are loaded, and a screen stands that is not
/// loading.
bool IsLoggedIn();

/// Plays on until the player is logged in; a session that ends first fails the command.
void AwaitLogin(Session& session);

} // namespace Tamsel::Pilot
