/*
 * Pure selection rules of the archive: each function reads the rows or records it is given and
 * returns a new result, without touching shared state. Order matters in the results, since the
 * lists show them as returned.
 */
#include "outgame/archive/ArchiveLists.h"

#include <algorithm>
#include <set>

namespace Tamsel::Archive {

ArchiveState BackStateOf(ArchiveState state) {
    switch (state) {
    case ArchiveState::Velissa:
        return ArchiveState::None;
    case ArchiveState::Character:
    case ArchiveState::SpecialIllust:
    case ArchiveState::Scenario:
    case ArchiveState::Theater:
    case ArchiveState::ScenarioNote:
    case ArchiveState::Movie:
        return ArchiveState::Velissa;
    case ArchiveState::CharacterProfile:
        return ArchiveState::Character;
    default:
        // Nothing is open to go back from.
        return state;
    }
}

std::vector<Row<ArchiveNoteMaster>> UnlockedNotes(const Rows<ArchiveNoteMaster>& notes, const std::vector<int>& flags,
                                                  uint8_t tab) {
    const std::set<int> earned(flags.begin(), flags.end());
    std::vector<Row<ArchiveNoteMaster>> open;
    for (const Row<ArchiveNoteMaster>& note : notes) {
        if (note->TabId == tab && earned.contains(note->BindArchiveFlag)) {
            open.push_back(note);
        }
    }
    // Highest flag first, so that the pass below meets a note's newest version before its older
    // ones. With flags 10 and 20 earned for note 5, the row of flag 20 is kept and that of 10 is
    // dropped.
    std::ranges::stable_sort(open, std::greater{}, &ArchiveNoteMaster::BindArchiveFlag);
    std::vector<Row<ArchiveNoteMaster>> latest;
    std::set<int> seen;
    for (const Row<ArchiveNoteMaster>& note : open) {
        if (seen.insert(note->NoteArchiveId).second) {
            latest.push_back(note);
        }
    }
    // The pass above leaves the notes in flag order; this puts them in id order for display.
    std::ranges::stable_sort(latest, {}, &ArchiveNoteMaster::NoteArchiveId);
    return latest;
}

std::vector<Row<ArchiveMovieMaster>> UnlockedMovies(const Rows<ArchiveMovieMaster>& movies,
                                                    const std::vector<int>& flags) {
    std::vector<Row<ArchiveMovieMaster>> open;
    for (const Row<ArchiveMovieMaster>& movie : movies) {
        if (std::ranges::count(flags, movie->MovieArchiveId) > 0) {
            open.push_back(movie);
        }
    }
    return open;
}

std::vector<Row<ArchiveNoteStaffMaster>> StaffRowsOf(const Rows<ArchiveNoteStaffMaster>& staff, uint8_t tab) {
    std::vector<Row<ArchiveNoteStaffMaster>> rows;
    std::ranges::copy_if(staff, std::back_inserter(rows),
                         [tab](const Row<ArchiveNoteStaffMaster>& row) { return row->TabId == tab; });
    return rows;
}

Row<ArchiveNoteStaffMaster> StaffRowAt(const std::vector<Row<ArchiveNoteStaffMaster>>& rows, int draw) {
    for (const Row<ArchiveNoteStaffMaster>& row : rows) {
        // With weights 30 and 70, a draw of 30 falls to 0 on the first row and takes it; 31 leaves
        // 1 and goes on to the second. A draw of 101 still leaves 1 after both, and null is
        // returned.
        draw -= row->Ratio;
        if (draw < 1) {
            return row;
        }
    }
    return nullptr;
}

std::vector<uint8_t> CostumeButtonsOf(const std::vector<std::shared_ptr<UserDress>>& dresses, int characterId) {
    // The default costume 0 is put in by hand, so an owned record with id 0 makes a duplicate,
    // which the sort and unique below remove. Owned ids 3 and 1 give 0, 1, 3.
    std::vector<uint8_t> ids{0};
    for (const std::shared_ptr<UserDress>& dress : dresses) {
        if (dress && dress->CharacterId == characterId) {
            ids.push_back(dress->DressId);
        }
    }
    std::ranges::sort(ids);
    ids.erase(std::ranges::unique(ids).begin(), ids.end());
    return ids.size() > 1 ? ids : std::vector<uint8_t>{};
}

} // namespace Tamsel::Archive
