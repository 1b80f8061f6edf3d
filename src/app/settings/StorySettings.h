#pragma once

#include "Prelude.h"
#include "engine/render/Sprite.h"
#include "masterdata/enums/StoryEnums.h"

namespace Tamsel {

struct BalloonSet {
    BalloonType Type{};
    Ref<Node> Template;

    RECORD(BalloonSet, Type, Template);
};

/// The template of each kind of story balloon.
class BalloonSetting : public Asset {
    DESCRIBED(BalloonSetting, Asset);

public:
    std::vector<BalloonSet> BalloonSets;
};

struct EmotionSet {
    Tamsel::EmotionType EmotionType{};
    Ref<Node> Left;
    Ref<Node> Right;

    RECORD(EmotionSet, EmotionType, Left, Right);
};

/// The emotion marks shown beside a speaker on either side.
class EmotionSetting : public Asset {
    DESCRIBED(EmotionSetting, Asset);

public:
    std::vector<EmotionSet> EmotionSets;
};

struct LineBalloonSet {
    Tamsel::LineBalloonType LineBalloonType{};
    std::shared_ptr<const Engine::Sprite> Sprite;
    Color FontColor;
    bool UseOutLine = false;
    Color OutLineColor;
    float OutLineDistance = 0;

    RECORD(LineBalloonSet, LineBalloonType, Sprite, FontColor, UseOutLine, OutLineColor, OutLineDistance);
};

/// The look of each kind of line in a story.
class LineBalloonSetting : public Asset {
    DESCRIBED(LineBalloonSetting, Asset);

public:
    std::vector<LineBalloonSet> LineBalloonSets;
};

/// Frame and background of the story windows that enter from a side (wide) and from the centre.
class DynamicWindowSetting : public Asset {
    DESCRIBED(DynamicWindowSetting, Asset);

public:
    std::shared_ptr<const Sprite> WideWindow;
    std::shared_ptr<const Sprite> WideBackGround;
    std::shared_ptr<const Sprite> CenterWindow;
    std::shared_ptr<const Sprite> CenterBackGround;
};

/// The rows of the story log; the second is for machine speakers.
class LogSetting : public Asset {
    DESCRIBED(LogSetting, Asset);

public:
    Ref<Node> LogSet;
    Ref<Node> LogSetMakina;
};

/// A story setting that has no values at present.
class FontSizeSetting : public Asset {
    DESCRIBED(FontSizeSetting, Asset);
};

/// Seconds without a tap after which the staff character of a screen speaks.
class StaffVoiceSetting : public Asset {
    DESCRIBED(StaffVoiceSetting, Asset);

public:
    float ArchiveScenarioLeaveTime = 0;
    float MissionLeaveTime = 0;
    float ShopLeaveTime = 0;
};

} // namespace Tamsel
