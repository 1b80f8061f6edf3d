#pragma once

#include "Prelude.h"

namespace Tamsel {

class SimplePCSpineAnchor;
class Thumbnail;
class UICharaIconManager;
class UICharaIconMulti;
class UICharaImage;
class UIItemListSimple;
class UIPCDataPlate;

/// Fills the gallery's page of icons with every character and item that the tables have.
class IconGallery : public Component {
    DESCRIBED(IconGallery, Component);

    void WhenStarted() override;
    void ListCharacters();
    void ListItems();
    /// The first players' characters of the tables, as three players would bring them to a room.
    void ListMembers();

    /// The first character goes on the plate, and each later one is compared with it.
    void Pick(int charaId);
    void ShowPortraits(int charaId);
    void ShowSkill();
    void ShowAbility();

    Ref<UICharaIconManager> _icons;
    Ref<Node> _characters;
    std::vector<Ref<UICharaIconMulti>> _members;
    Ref<UIItemListSimple> _items;
    Ref<UIPCDataPlate> _plate;
    Ref<SimplePCSpineAnchor> _figure;
    Ref<UICharaImage> _bustUp;
    Ref<Thumbnail> _thumbnail;

    /// 0 before the first.
    int _picked = 0;
};

} // namespace Tamsel
