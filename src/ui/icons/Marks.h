#pragma once

#include "Prelude.h"
#include "masterdata/enums/CharacterTraitsFwd.h"

namespace Engine {
class Graphic;
class Image;
class Sprite;
} // namespace Engine

namespace Tamsel {

class UIUtilIconSetting;

// The small marks that icons and panels embed. In content each of the single ones is just its image's node.

/// The main manager's icon settings; without a manager, settings that have no entries.
const UIUtilIconSetting& IconSettings();

/// Gives the image the sprite, and shows it only when there is one. Does nothing for a null image.
void ShowSprite(const Ref<Image>& image, std::shared_ptr<const Sprite> sprite);

/// The frame of a rarity, or its mark where the image stands on its own rather than round an icon.
class UIRarityCtrl {
public:
    void SetRarity(Rarity rarity);

    RECORD(UIRarityCtrl, _rarity, isNativeSize, isMark);

private:
    Ref<Image> _rarity;
    bool isNativeSize = true;
    bool isMark = false;
};

/// The mark of a role.
class UIRoleCtrl {
public:
    void SetRole(CharacterRole role);

    RECORD(UIRoleCtrl, _role, isNativeSize);

private:
    Ref<Image> _role;
    bool isNativeSize = true;
};

/// The mark of an element.
class UIElementCtrl {
public:
    void SetElement(Element element);

    RECORD(UIElementCtrl, _element, _isNativeSize);

private:
    Ref<Image> _element;
    bool _isNativeSize = true;
};

/// Paints graphics in an element's colour.
class UIElementColorCtrl {
public:
    void SetElement(Element elm);

    RECORD(UIElementColorCtrl, _targets);

private:
    std::vector<Ref<Graphic>> _targets;
};

/// Shows which of the four elements a quest has.
class UIAttributeCtrl {
public:
    /// Bit n stands for the element numbered n. A negative value shows none.
    void SetAttribute(int value);
    void SetAttribute(bool red, bool blue, bool green, bool yellow);

    /// Does nothing for an unknown quest.
    void SetAttribute(int mapId, int stageId, int questId);

    RECORD(UIAttributeCtrl, _red, _blue, _green, _yellow);

private:
    Ref<Image> _red;
    Ref<Image> _blue;
    Ref<Image> _green;
    Ref<Image> _yellow;
};

} // namespace Tamsel
