#pragma once

#include "engine/reflect/Record.h"
#include "masterdata/enums/BattleOutcomeEnumsFwd.h"
#include "masterdata/enums/ItemCategoryFwd.h"

#include <string>

namespace Tamsel {

/// One enemy of one wave of a battle.
struct RefWaveMaster {
    int WaveId = 0;
    int WaveCount = 0; ///< Which wave.
    int SerialNumber = 0;
    int EnemyId = 0;

    RECORD(RefWaveMaster, WaveId, WaveCount, SerialNumber, EnemyId);
};

/// Marks the boss waves.
struct WaveDetailMaster {
    int WaveId = 0;
    int WaveCount = 0;
    uint8_t Boss = 0;

    RECORD(WaveDetailMaster, WaveId, WaveCount, Boss);
};

/// The music of a wave.
struct SoundWaveMaster {
    int WaveId = 0;
    int WaveCount = 0;
    std::string CueName;
    std::string FeverCueName;

    RECORD(SoundWaveMaster, WaveId, WaveCount, CueName, FeverCueName);
};

/// The scenery of a battle.
struct QuestBGMaster {
    int16_t BGId = 0;
    std::string Name;
    std::string BattleBG;
    std::string Frame;

    RECORD(QuestBGMaster, BGId, Name, BattleBG, Frame);
};

/// Another look for the board.
struct QuestPanelSkinMaster {
    int PanelSkinId = 0;
    std::string Path;

    RECORD(QuestPanelSkinMaster, PanelSkinId, Path);
};

/// The price of going on after a defeat.
struct ContinuityMaster {
    int ContinuityId = 0;
    int SetId = 0;
    ItemCategory ItemCategoryId{};
    int ItemId = 0;
    int ItemNum = 0;

    RECORD(ContinuityMaster, ContinuityId, SetId, ItemCategoryId, ItemId, ItemNum);
};

/// The script and the special goal of a battle.
struct BattleEventMaster {
    int GroupId = 0;
    int StageId = 0;
    int QuestId = 0;
    std::string EventName;
    int VictoryId = 0;    ///< 0 for none.
    int VictoryParam = 0; ///< The count to reach.

    RECORD(BattleEventMaster, GroupId, StageId, QuestId, EventName, VictoryId, VictoryParam);
};

/// A special goal.
struct VictoryCondMaster {
    int VictoryId = 0;
    std::string Caption; ///< {0} is the count to reach.
    VictoryKind Kind{};
    std::string Param; ///< For PanelDelete, a PanelType by name or "AllBomb".

    RECORD(VictoryCondMaster, VictoryId, Caption, Kind, Param);
};

} // namespace Tamsel
