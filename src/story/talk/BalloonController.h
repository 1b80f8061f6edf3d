#pragma once

#include "masterdata/enums/StoryEnums.h"
#include "story/talk/BalloonControllerBase.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Tamsel {

/// The typing balloon of the loading screen and of battle events, with a name plate and an arrow to the speaker.
class BalloonController : public BalloonControllerBase {
    DESCRIBED(BalloonController, BalloonControllerBase);

public:
    void SetBalloon(const std::string& characterName, CharacterPosition characterPosition,
                    const std::string& scenario) override;
    void SetName(const std::string& name);
    // These know Left, Center and Right, and throw for any other position.
    void SetAllowPosition(CharacterPosition position);
    void SetNameBk(CharacterPosition position);

private:
    void WhenEnabled() override;

    Ref<Text> _name;
    Ref<Node> _ballonArrow;
    Ref<Image> _nameBk;
};

} // namespace Tamsel
