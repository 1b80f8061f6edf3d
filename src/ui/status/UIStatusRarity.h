#pragma once

#include "Prelude.h"
#include "masterdata/enums/CharacterTraitsFwd.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Tamsel {

/// Any display of a rarity.
class UIStatusRarityBase : public Component {
    DESCRIBED(UIStatusRarityBase, Component);

public:
    virtual void SetRarity(Rarity value) = 0;
};

/// A rarity as a row of stars; the lowest has one.
class UIStatusRarity : public UIStatusRarityBase {
    DESCRIBED(UIStatusRarity, UIStatusRarityBase);

public:
    void SetRarity(Rarity value) override;

private:
    std::vector<Ref<Image>> _icons;
};

} // namespace Tamsel
