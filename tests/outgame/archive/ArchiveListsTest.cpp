/*
 * Checks the plain functions behind the archive's lists: which notes and movies are unlocked,
 * which staff line a draw lands on, which costume buttons appear and where back leads. Rows are
 * built in memory, so neither a scene nor master tables are needed.
 */
#include "outgame/archive/ArchiveLists.h"

#include <gtest/gtest.h>

namespace Tamsel::Archive {
namespace {

// Two notes with the same tab and id but different flags are versions of one note.
Row<ArchiveNoteMaster> Note(uint8_t tab, int id, int flag, std::string title) {
    return std::make_shared<const ArchiveNoteMaster>(ArchiveNoteMaster{tab, id, flag, {}, std::move(title), {}, {}});
}

// The ratio is the row's weight in the draw.
Row<ArchiveNoteStaffMaster> Staff(uint8_t tab, uint8_t ratio, std::string message) {
    return std::make_shared<const ArchiveNoteStaffMaster>(
        ArchiveNoteStaffMaster{tab, 0, 20001, 0, std::move(message), "Idle", ratio});
}

std::vector<std::string> Titles(const std::vector<Row<ArchiveNoteMaster>>& notes) {
    std::vector<std::string> titles;
    for (const Row<ArchiveNoteMaster>& note : notes) {
        titles.push_back(note->Title);
    }
    return titles;
}

using Titled = std::vector<std::string>;

TEST(ArchiveListsTest, ANoteShowsItsHighestUnlockedVersionAndNotesGoByTheirIds) {
    const Rows<ArchiveNoteMaster> notes = {Note(0, 1, 10, "A"),         Note(0, 1, 20, "B"), Note(0, 2, 30, "C"),
                                           Note(1, 1, 10, "Other tab"), Note(0, 7, 10, "G"), Note(0, 3, 10, "D"),
                                           Note(0, 5, 20, "E")};
    // Note 1 has both versions unlocked and shows B, the one with flag 20. Note 2 needs flag 30
    // and drops out, and D with id 3 comes before G with id 7 although it is listed later.
    EXPECT_EQ(Titles(UnlockedNotes(notes, {10, 20}, 0)), (Titled{"B", "D", "E", "G"}));
    // Without flag 20 note 1 falls back to A, and note 5 disappears because its single version
    // needs that flag.
    EXPECT_EQ(Titles(UnlockedNotes(notes, {10}, 0)), (Titled{"A", "D", "G"}));
    EXPECT_EQ(Titles(UnlockedNotes(notes, {10}, 1)), (Titled{"Other tab"}));
    EXPECT_TRUE(UnlockedNotes(notes, {}, 0).empty());
}

TEST(ArchiveListsTest, MoviesOpenByTheirOwnIdWhateverFlagTheyName) {
    const auto movie = [](int id, int flag) {
        return std::make_shared<const ArchiveMovieMaster>(ArchiveMovieMaster{id, flag, {}, {}, {}, {}, false});
    };
    // Movie 200 names flag 100 and still stays closed; movie 100 opens because its own id is among
    // the unlocked ones.
    const auto open = UnlockedMovies({movie(200, 100), movie(100, 200)}, {100});
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0]->MovieArchiveId, 100);
}

TEST(ArchiveListsTest, TheStaffDrawLandsOnTheRowWhoseWeightItFallsIn) {
    const auto rows = StaffRowsOf({Staff(0, 1, "first"), Staff(1, 5, "elsewhere"), Staff(0, 3, "second")}, 0);
    ASSERT_EQ(rows.size(), 2u);
    // The weights add up to 4, and the draw runs from 1 to 3.
    EXPECT_EQ(StaffRowAt(rows, 1)->Message, "first");
    // The first row covers a draw of 1; the second, with weight 3, begins at 2.
    EXPECT_EQ(StaffRowAt(rows, 2)->Message, "second");
    EXPECT_EQ(StaffRowAt(rows, 3)->Message, "second");
    EXPECT_EQ(StaffRowAt({Staff(2, 1, "alone")}, 1)->Message, "alone");
    // With no rows there is nothing to draw, and callers get null.
    EXPECT_EQ(StaffRowAt({}, 1), nullptr);
}

TEST(ArchiveListsTest, CostumeButtonsShowOnlyBesideAnotherCostume) {
    const auto dress = [](int character, uint8_t id) { return std::make_shared<UserDress>(UserDress{character, id}); };
    // The costume of 10002 does not count for 10001, who is left with the default alone and so has
    // nothing to choose.
    EXPECT_TRUE(CostumeButtonsOf({dress(10001, 0), dress(10002, 3)}, 10001).empty());
    // The ids come out in ascending order, though 2 is held before 0.
    EXPECT_EQ(CostumeButtonsOf({dress(10001, 2), dress(10002, 3), dress(10001, 0)}, 10001),
              (std::vector<uint8_t>{0, 2}));
    EXPECT_EQ(CostumeButtonsOf({dress(10001, 2)}, 10001), (std::vector<uint8_t>{0, 2})) << "the default is always one";
}

TEST(ArchiveListsTest, BackLeadsFromADetailToTheStageAndFromTheStageOut) {
    // A profile goes back to its list, but a note goes straight to the stage and not to the
    // scenario list.
    const std::vector<std::pair<ArchiveState, ArchiveState>> cases = {
        {ArchiveState::None, ArchiveState::None},
        {ArchiveState::Velissa, ArchiveState::None},
        {ArchiveState::Character, ArchiveState::Velissa},
        {ArchiveState::SpecialIllust, ArchiveState::Velissa},
        {ArchiveState::Scenario, ArchiveState::Velissa},
        {ArchiveState::Theater, ArchiveState::Velissa},
        {ArchiveState::CharacterProfile, ArchiveState::Character},
        {ArchiveState::ScenarioNote, ArchiveState::Velissa},
        {ArchiveState::Movie, ArchiveState::Velissa},
    };
    for (const auto& [from, to] : cases) {
        EXPECT_EQ(BackStateOf(from), to) << static_cast<int>(from);
    }
}

} // namespace
} // namespace Tamsel::Archive
