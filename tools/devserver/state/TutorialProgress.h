/*
 * Sets which tutorial steps are open from the switches of the call, first all of them together and
 * then by the switches for single groups.
 */
#pragma once

#include "devserver/core/Call.h"
#include "masterdata/dto/UserDtos.h"

namespace Tamsel::Server {

/// The tutorial steps that a player has still to take.
struct TutorialProgress {
    void Begin(Call& call) {
        if (!call.GetSwitches().finishedAccounts) {
            open = {true, true, true, true, true, true, true, true, true, true};
        }
        if (call.GetSwitches().introduction) {
            open.ShouldGoIntroBattle = open.ShouldDrawGacha = open.ShouldInputName = true;
        }
        // Joining with `||` lets a switch open a step but never close one opened above.
        open.ShouldGoIntroBattle = open.ShouldGoIntroBattle || call.GetSwitches().introductionBattle;
        open.ShouldGoHome = open.ShouldGoHome || call.GetSwitches().guides;
        open.ShouldGoParty = open.ShouldGoParty || call.GetSwitches().guides;
        open.ShouldGoGacha = open.ShouldGoGacha || call.GetSwitches().firstDraw;
    }

    UserTutorialStatusDto open;

    RECORD(TutorialProgress, open);
};

} // namespace Tamsel::Server
