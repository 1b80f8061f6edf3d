#pragma once

#include "masterdata/table/IMasterItem.h"
#include "masterdata/text/ArchiveRows.h"

namespace Tamsel {

/// The tables of the archive's movies and notes.
struct ArchiveMasterItem : IMasterItem {
    Rows<Tamsel::ArchiveMovieMaster> ArchiveMovieMaster;
    Rows<Tamsel::ArchiveNoteMaster> ArchiveNoteMaster;
    Rows<Tamsel::ArchiveNoteStaffMaster> ArchiveNoteStaffMaster;

    LARGE_RECORD(ArchiveMasterItem, ArchiveMovieMaster, ArchiveNoteMaster, ArchiveNoteStaffMaster);
};

} // namespace Tamsel
