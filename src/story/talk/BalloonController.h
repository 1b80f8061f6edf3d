#pragma once

#include "masterdata/enums/StoryEnums.h"
#include "ui/text/BalloonControllerBase.h"

#include <map>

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
    /// Where the arrow points, and the colour of the plate, for each speaker's place.
    std::map<CharacterPosition, Vec3> _allowPositions = {
        {CharacterPosition::Left, {28, -9, 0}},
        {CharacterPosition::Center, {362, -9, 0}},
        {CharacterPosition::Right, {650, -9, 0}},
    };
    std::map<CharacterPosition, Color> _nameBkColor = {
        {CharacterPosition::Left, Color{212 / 255.0f, 67 / 255.0f, 67 / 255.0f, 1}},
        {CharacterPosition::Center, Color{93 / 255.0f, 225 / 255.0f, 115 / 255.0f, 1}},
        {CharacterPosition::Right, Color{67 / 255.0f, 98 / 255.0f, 212 / 255.0f, 1}},
    };
    Ref<Image> _nameBk;
};

} // namespace Tamsel
