/*
 * Names the package's list of sheets as its one described field.
 */
#include "sound/sheets/CueSheetPackage.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(CueSheetPackage) {
    FIELDS(_cueSheetSettings);
}

} // namespace Tamsel
