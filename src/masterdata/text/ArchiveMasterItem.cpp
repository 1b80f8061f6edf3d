/*
 * Holds the record description of ArchiveMasterItem in one source file.
 */
#include "masterdata/text/ArchiveMasterItem.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE_RECORD(ArchiveMasterItem);

} // namespace Tamsel
