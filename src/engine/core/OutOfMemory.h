#pragma once

/// That memory ran out somewhere and the failure was handled, so that what the player is told can say so rather than
/// name the step that happened to fail. Usable from any thread.
namespace Engine::OutOfMemory {

void Note();

/// Whether it was noted since the last call, which forgets it.
bool Take();

} // namespace Engine::OutOfMemory
