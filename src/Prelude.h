#pragma once

// Game code speaks the engine's vocabulary unqualified. A game name hides an engine name that is spelt the same.

#include "engine/Engine.h"

namespace Tamsel {
using namespace Engine;
} // namespace Tamsel

namespace KestroFW {
using namespace Engine;
} // namespace KestroFW
