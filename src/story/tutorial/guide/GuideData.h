#pragma once

#include "Prelude.h"
#include "story/tutorial/TapFrame.h"

namespace Tamsel {

/// What a guide step does.
ENUM(GuideType, int32_t, Message, Tap, Wait, Image);

/// What a waiting guide step waits for; screens release it with TutorialGuideManager::ResetWait.
ENUM(WaitTag, int32_t, None, サポーター表示, ステージ演出, 初回クリア報酬演出, ガチャ演出, シーン読み込み,
     ログインボーナス);

/// Whether the full-screen catcher takes taps, and whether it is seen.
struct GuideScreenInfo {
    bool IsInterruptTap = true;
    bool IsInvisibleScreen = false;

    RECORD(GuideScreenInfo, IsInterruptTap, IsInvisibleScreen);
};

struct GuideWaitInfo {
    WaitTag Tag = WaitTag::None;

    RECORD(GuideWaitInfo, Tag);
};

/// One step of a guide.
struct GuideData {
    GuideType Type = GuideType::Message;
    std::string Message;
    int BalloonAnchor = 0;
    GuideButtonInfo ButtonInfo;
    GuideScreenInfo ScreenInfo;
    GuideWaitInfo WaitInfo;
    std::string ImagePackName;

    RECORD(GuideData, Type, Message, BalloonAnchor, ButtonInfo, ScreenInfo, WaitInfo, ImagePackName);
};

/// A guide's steps, played in order.
class TutorialGuideScript : public Asset {
    DESCRIBED(TutorialGuideScript, Asset);

public:
    std::vector<GuideData> Datas;
};

} // namespace Tamsel
