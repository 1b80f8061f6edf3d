/*
 * Sends messages and mission reports to the main manager and watches, frame by frame, which
 * notices reach the screen. The mission tests queue their reports first and call Watch afterwards,
 * so they check what the queue kept and in which order.
 */
#include "api/records/BaseRecords.h"
#include "app/main/GameMainManager.h"
#include "support/Masters.h"
#include "support/WindowTest.h"

namespace Tamsel {
namespace {

using testing::ElementsAre;

class Notices : public Testing::WindowTest {
protected:
    // Creates missions 1 to 6 with the bodies M1 to M6; a report for another id, such as 99, has
    // no master and is not shown.
    Notices() { Testing::UseMasters("RegularMissionInfoMaster: {repeat: 6, MissionId: $n, Body: M$n}"); }

    static void Report(int mission, int count) {
        Main().NotifyMission(std::make_shared<MissionResponse>(
            MissionResponse{.MissionId = mission, .BaseCount = 10, .UserCount = count}));
    }

    /// The notices of the next while, in order.
    std::vector<std::string> Watch() {
        std::vector<std::string> shown;
        for (int frame = 0; frame < 400; ++frame) {
            Step();
            const Ref<Node> goal = Scenes::Find("Notice/Goal");
            // A text is noted only when it differs from the last one, so a notice that stays for
            // many frames counts once, and so would two equal ones in a row.
            if (goal && (shown.empty() || shown.back() != goal->GetComponent<Text>()->GetText())) {
                shown.push_back(goal->GetComponent<Text>()->GetText());
            }
        }
        return shown;
    }
};

TEST_F(Notices, ANewMessageReplacesTheOldAndGetsItsFullTime) {
    Main().ShowMessage("first", 1);
    StepSeconds(1.3f);
    Main().ShowMessage("second");
    StepSeconds(2);
    EXPECT_FALSE(Shows("first"));
    EXPECT_TRUE(Shows("second") && Main().IsSystemMessageBusy());
    Settle();
    EXPECT_FALSE(Shows("second") || Main().IsSystemMessageBusy());
}

TEST_F(Notices, TheFurthestReportOfAKnownMissionIsShown) {
    Report(1, 3);
    Report(99, 1);
    Report(1, 5);
    Report(1, 4);
    // Reports of 3, 5 and 4 for one mission merge into a single notice with the highest count, so
    // the late 4 does not set it back.
    EXPECT_THAT(Watch(), ElementsAre("M1(5/10)"));
}

TEST_F(Notices, AFullQueueDropsUnfinishedMissionsFirst) {
    Report(1, 1);
    Report(2, 10);
    Report(3, 1);
    for (const int finished : {4, 5, 6}) {
        Report(finished, 10);
    }
    // Of six reports four remain: the unfinished 1 and 3 give way, and the finished ones keep
    // their order.
    EXPECT_THAT(Watch(), ElementsAre("M2(10/10)", "M4(10/10)", "M5(10/10)", "M6(10/10)"));
}

TEST_F(Notices, LockingInTheMiddleOfANoticeDoesNotJamTheQueue) {
    Report(1, 1);
    Step(5);
    Report(2, 1);
    Main().LockMissionNotify(true);
    Step();
    Main().LockMissionNotify(false);
    Report(3, 1);
    // Locking discards both the notice on screen and the waiting M2, and only what is reported
    // after the unlocking appears.
    EXPECT_THAT(Watch(), ElementsAre("M3(1/10)"));
}

} // namespace
} // namespace Tamsel
