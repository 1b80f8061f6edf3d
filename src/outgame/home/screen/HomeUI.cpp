/*
 * Declares the character anchor as a required field and the animator as an optional one.
 */
#include "outgame/home/screen/HomeUI.h"

#include "engine/reflect/Describe.h"
#include "util/playback/AnimatorCtrl.h"

namespace Tamsel::Home {

DESCRIBE(HomeUI) {
    FIELDS(_characterAnchor);
    OPTIONAL_FIELDS(_animatorCrtl);
}

} // namespace Tamsel::Home
