#pragma once

#include "engine/core/Function.h"

#include <string>

namespace Engine {

class Animator;

/// Hears, from now on, each state that any animator comes to show, at its first pose: a tool that traces the game
/// sees when a screen's opening begins to show. A state played again with no other shown between is not heard again.
/// One listener at a time; an empty one stops it.
void HearFirstPoses(Action<const Animator&, const std::string&> listener);

} // namespace Engine
