/*
 * Keeps one program-wide copy of the guide functions; Get throws until all three are set, so
 * callers may call them unchecked.
 */
#include "app/scene/TutorialGuides.h"

#include <stdexcept>

namespace Tamsel {
namespace {

TutorialGuides given;

} // namespace

void TutorialGuides::Provide(const TutorialGuides& guides) {
    given = guides;
}

const TutorialGuides& TutorialGuides::Get() {
    if (!given.IsPlaying || !given.StartFirstOpen || !given.SceneLoaded) {
        throw std::logic_error("the story has given no tutorial guides");
    }
    return given;
}

} // namespace Tamsel
