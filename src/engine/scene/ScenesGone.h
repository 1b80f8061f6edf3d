#pragma once

namespace Engine::Scenes {

/// How many scenes have been unloaded in this run, whether by a load that replaced them or by themselves. Those who
/// keep what a screen needed watch it to let go of what the screens that have gone left behind.
int GoneSoFar();

} // namespace Engine::Scenes
