/*
 * Shows a mission's message, a mark if it has been cleared, and an effect on top for a first
 * clear.
 */
#include "ui/details/UIMissionDetail.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/dto/QuestDtos.h"
#include "masterdata/enums/MissionEnums.h"

namespace Tamsel {

DESCRIBE(UIMissionDetail) {
    OPTIONAL_FIELDS(_caption, _clearMark, _clearEffect);
}

void UIMissionDetail::SetMissionDto(const QuestMissionResult* mission) {
    if (!mission) {
        Owner().SetActive(false);
        return;
    }
    SetCaption(mission->Message);
    const bool isFirstClear = mission->Status == MissionStatus::FirestClear;
    // A first clear has a status of its own, so the mark has to test for both.
    ComponentEx::SetActiveSafe(_clearMark, isFirstClear || mission->Status == MissionStatus::Clear);
    ComponentEx::SetActiveSafe(_clearEffect, isFirstClear);
}

} // namespace Tamsel
