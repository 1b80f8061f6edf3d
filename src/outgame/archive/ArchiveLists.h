#pragma once

#include "masterdata/table/Rows.h"
#include "masterdata/text/ArchiveRows.h"
#include "outgame/archive/ArchiveState.h"
#include "userdata/records/OwnedRecords.h"

#include <vector>

namespace Tamsel::Archive {

// The rules by which the archive picks what it lists from the tables, the unlock flags and the player's data.

/// The notes of a tab that the flags unlock: of a note's versions the one with the highest flag, by note id.
std::vector<Row<ArchiveNoteMaster>> UnlockedNotes(const Rows<ArchiveNoteMaster>& notes, const std::vector<int>& flags,
                                                  uint8_t tab);

/// The movies whose own id is among the flags, in the table's order.
std::vector<Row<ArchiveMovieMaster>> UnlockedMovies(const Rows<ArchiveMovieMaster>& movies,
                                                    const std::vector<int>& flags);

/// The staff rows of a tab, in the table's order.
std::vector<Row<ArchiveNoteStaffMaster>> StaffRowsOf(const Rows<ArchiveNoteStaffMaster>& staff, uint8_t tab);

/// The row that a draw `draw` (from 1) lands on: the first after whose weight the rest falls below 1. Null for none.
Row<ArchiveNoteStaffMaster> StaffRowAt(const std::vector<Row<ArchiveNoteStaffMaster>>& rows, int draw);

/// The costume buttons of a character: the default and the costumes that the player owns, by dress id; none unless the
/// player owns one besides the default.
std::vector<uint8_t> CostumeButtonsOf(const std::vector<std::shared_ptr<UserDress>>& dresses, int characterId);

} // namespace Tamsel::Archive
