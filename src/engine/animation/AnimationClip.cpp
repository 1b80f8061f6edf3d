#include "engine/animation/AnimationClip.h"

#include "engine/reflect/Describe.h"

namespace Engine {

DESCRIBE(AnimationClip) {
    FIELDS(length, loop, holdsPose, tracks, events);
}

} // namespace Engine
