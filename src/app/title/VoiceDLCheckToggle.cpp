/*
 * Describes the voice toggle's fields and its group for reflection.
 */
#include "app/title/VoiceDLCheckToggle.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(VoiceDLCheckToggle) {
    FIELDS(_value, _checkMark);
}

DESCRIBE(VoiceDLCheckToggleGroup) {}

} // namespace Tamsel
