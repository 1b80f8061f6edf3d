/*
 * Keeps one flag per run, which Take reads and clears in one atomic step.
 */
#include "engine/core/OutOfMemory.h"

#include "engine/core/PerRun.h"

namespace Engine::OutOfMemory {
namespace {

PerRun<std::atomic<bool>> noted;

} // namespace

void Note() {
    noted->store(true);
}

bool Take() {
    return noted->exchange(false);
}

} // namespace Engine::OutOfMemory
