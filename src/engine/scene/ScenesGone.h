#pragma once

namespace Engine::Scenes {

/// How many scenes have been unloaded in this run, whether by a load that replaced them or by themselves, and how many
/// screens have been left for another while their scenes stay loaded. Those who keep what a screen needed watch it to
/// let go of what the screens that have gone left behind.
int GoneSoFar();

/// A screen has come in place of another whose scene stays loaded, hidden beneath it or put aside to be shown again:
/// what only the screen left behind drew may be let go, as if its scene had gone.
void LeftScreen();

} // namespace Engine::Scenes
