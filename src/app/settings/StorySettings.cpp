/*
 * Names the fields of the story settings classes for reflection; a new member has to be added to
 * its FIELDS list here as well as to the class.
 */
#include "app/settings/StorySettings.h"

#include "engine/reflect/Describe.h"

namespace Tamsel {

DESCRIBE(BalloonSetting) {
    FIELDS(BalloonSets);
}

DESCRIBE(EmotionSetting) {
    FIELDS(EmotionSets);
}

DESCRIBE(LineBalloonSetting) {
    FIELDS(LineBalloonSets);
}

DESCRIBE(DynamicWindowSetting) {
    FIELDS(WideWindow, WideBackGround, CenterWindow, CenterBackGround);
}

DESCRIBE(LogSetting) {
    FIELDS(LogSet, LogSetMakina);
}

DESCRIBE(FontSizeSetting) {}

DESCRIBE(StaffVoiceSetting) {
    FIELDS(ArchiveScenarioLeaveTime, MissionLeaveTime, ShopLeaveTime);
}

} // namespace Tamsel
