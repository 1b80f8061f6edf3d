#pragma once

#include "Prelude.h"
#include "engine/render/Sprite.h"

namespace Tamsel {

/// A picture book that explains a screen: its title and its pages.
class TutorialPack : public Asset {
    DESCRIBED(TutorialPack, Asset);

public:
    const std::string& Name() const { return _name; }
    const std::vector<std::shared_ptr<const Sprite>>& Picturs() const { return _picturs; }

private:
    std::string _name;
    std::vector<std::shared_ptr<const Sprite>> _picturs;
};

} // namespace Tamsel
