#pragma once

#include "Prelude.h"
#include "app/scene/SceneIDFwd.h"

/// How the flows that change the account end.
namespace Tamsel::Farewell {

/// Shows the message, and gives the player time to read it.
Routine Say(std::string message);

/// Say, and then replaces all screens; the screens behind the message take no touch meanwhile. Ends when the old
/// ones are unloaded.
Routine SayAndLeave(std::string message, SceneID next);

} // namespace Tamsel::Farewell
