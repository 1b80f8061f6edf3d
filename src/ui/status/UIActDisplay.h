#pragma once

#include "Prelude.h"

namespace Engine {
class Image;
class Sprite;
class Text;
} // namespace Engine

namespace Tamsel {

/// How many taps a character has in a turn.
class UIActDisplay : public Component {
    DESCRIBED(UIActDisplay, Component);

public:
    void SetAct(int value);

private:
    Ref<Text> _num;
    std::vector<Ref<Image>> _acts;
    std::shared_ptr<const Sprite> _on;
    std::shared_ptr<const Sprite> _off;
};

} // namespace Tamsel
