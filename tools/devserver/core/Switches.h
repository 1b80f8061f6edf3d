#pragma once

#include "engine/reflect/Record.h"

namespace Tamsel::Server {

/// States of the whole server that a journey or a test turns on. The first four spare the framework's own calls
/// ("api/v1/..."), so that a client still logs on and reaches the screen that deals with them.
struct Switches {
    bool maintenance = false;
    bool appUpdate = false;
    bool appUpdateAdvised = false;
    bool resourceUpdate = false;

    /// Every call is refused as unauthorised, identification included.
    bool failAuthentication = false;

    /// New players start with every tutorial behind them but the introduction's.
    bool finishedAccounts = true;

    /// New players start with the introduction ahead of them: its battle, the laboratory, the first draw and the name.
    bool introduction = true;

    /// New players start with the introduction's battle still ahead of them, whatever else is behind them.
    bool introductionBattle = false;

    /// New players start with the guided steps still ahead of them, going home and setting out with a party of their
    /// own, whatever else is behind them; their screens' guides then show.
    bool guides = false;

    /// New players start with the gacha screen's first-time draw ahead of them, whatever else is behind them.
    bool firstDraw = false;

    /// New players have no room for more equipment than they start with, so that what they gain goes to the gift box.
    bool fullEquipment = false;

    /// The day's first login pays the bonuses and passports, and so opens their windows.
    bool loginRewards = true;

    /// Sales answer that what they brought went to the gift box.
    bool giftBoxSent = false;

    /// Every map, stage and quest has appeared, as if all before it had been cleared.
    bool openQuests = false;

    /// Added to the revision of the master data, which makes clients download it again.
    int masterRevision = 0;

    RECORD(Switches, maintenance, appUpdate, appUpdateAdvised, resourceUpdate, failAuthentication, finishedAccounts,
           introduction, introductionBattle, guides, firstDraw, fullEquipment, loginRewards, giftBoxSent, openQuests,
           masterRevision);
};

} // namespace Tamsel::Server
