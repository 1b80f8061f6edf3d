#pragma once

#include "Prelude.h"

namespace Tamsel {

class SimplePCSpineAnchor;
class Thumbnail;
class UICharaIconManager;
class UICharaImage;
class UIItemListSimple;
class UIPCDataPlate;

/// Fills the gallery's page of icons with every character and item that the tables have.
class IconGallery : public Component {
    DESCRIBED(IconGallery, Component);

    void WhenStarted() override;
    void ListCharacters();
    void ListItems();

    /// The first character goes on the plate, and each later one is compared with it.
    void Pick(int charaId);
    void ShowPortraits(int charaId);
    void ShowSkill();
    void ShowAbility();

    Ref<UICharaIconManager> _icons;
    Ref<Node> _characters;
    Ref<UIItemListSimple> _items;
    Ref<UIPCDataPlate> _plate;
    Ref<SimplePCSpineAnchor> _figure;
    Ref<UICharaImage> _bustUp;
    Ref<Thumbnail> _thumbnail;

    /// 0 before the first.
    int _picked = 0;
};

} // namespace Tamsel
