#include "masterdata/enums/SystemEnums.h"

#include "util/extensions/EnumValueAttribute.h"

namespace Tamsel {

EnumAnnotations AnnotationsOf(TapjoyStatus) {
    using enum TapjoyStatus;
    static constexpr EnumValueAttribute table[] = {
        {AppLunch, "Key", "01_AppLunch"},
        {GameLogin, "Key", "02_GameLogin"},
        {DownloadStart, "Key", "03_DownloadStart"},
        {TutorialGachaStart, "Key", "04_TutorialGachaStart"},
        {TutorialGachaEnd, "Key", "05_TutorialGachaEnd"},
        {NickNameEnd, "Key", "06_NickNameEnd"},
        {PrologueChoise, "Key", "07_PrologueChoise"},
        {IntroStage1Buttle1Clear, "Key", "08_IntroStage1Buttle1Clear"},
        {IntroStage1Clear, "Key", "09_IntroStage1Clear"},
        {IntroStage2Buttle1Start, "Key", "10_IntroStage2Buttle1Start"},
        {IntroStage3Buttle2Start, "Key", "11_IntroStage3Buttle2Start"},
        {IntroStage3Buttle4Start, "Key", "12_IntroStage3Buttle4Start"},
        {IntroStage4Buttle1Start, "Key", "13_IntroStage4Buttle1Start"},
        {IntroStage5Buttle1Start, "Key", "14_IntroStage5Buttle1Start"},
        {IntroStage6Start, "Key", "15_IntroStage6Start"},
        {IntroStage6Clear, "Key", "16_IntroStage6Clear"},
        {C1Stage1Buttle1Start, "Key", "17_C1Stage1Buttle1Start"},
        {C1Stage2Buttle1Start, "Key", "18_C1Stage2Buttle1Start"},
    };
    return table;
}

} // namespace Tamsel
