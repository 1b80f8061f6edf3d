#pragma once

#include "outgame/archive/ArchiveState.h"
#include "outgame/archive/characters/ArchiveCharacterData.h"
#include "ui/lists/ReusableListCell.h"
#include "ui/toggles/UIToggleGroup.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Tamsel {
class UICharaIcon;
class UIItemIcon;
} // namespace Tamsel

namespace Tamsel::Archive {

/// One of the two tabs of the character section, with a mark that shows while it is on.
class CharacterListToggle final : public UIToggle<CharacterListType> {
    DESCRIBED(CharacterListToggle, UIToggleBase);

public:
    CharacterListType Value() const override { return _type; }

protected:
    void OnUpdateUI() override;

private:
    CharacterListType _type = CharacterListType::Character;
    Ref<Node> _selected;
};

/// The tabs of the character section.
class CharacterListToggleGroup final : public UIToggleGroup<CharacterListType> {
    DESCRIBED(CharacterListToggleGroup, UIToggleGroupBase);
};

/// A character of the list, and also a costume button of the profile.
class ArchiveCharacterIconUI final : public ReusableListCell<ArchiveCharacterData> {
    DESCRIBED(ArchiveCharacterIconUI, ReusableListCellBase);

public:
    /// A tap on a character of the list.
    Event<ArchiveCharacterData>& OnTapArea() { return _tapAreaSubject; }
    /// A tap on a costume button, with its costume.
    Event<uint8_t>& OnTapCostume() { return _costumeTapSubject; }

    void OnUpdate(const ArchiveCharacterData& data) override;
    /// Shows the character as a costume button.
    void SetSimple(int charaId, uint8_t dressId, Rarity rarity);

private:
    void WhenDisabled() override;

    Ref<UICharaIcon> _charaIcon;
    Ref<Button> _tapArea;
    Subscription _tap;

    Event<ArchiveCharacterData> _tapAreaSubject;
    Event<uint8_t> _costumeTapSubject;
};

/// A special illustration of the list.
class ArchiveSpecialIllustIconUI final : public ReusableListCell<ArchiveSpecialIllustDataPtr> {
    DESCRIBED(ArchiveSpecialIllustIconUI, ReusableListCellBase);

public:
    Event<ArchiveSpecialIllustDataPtr>& OnTapArea() { return _tapAreaSubject; }

    void OnUpdate(const ArchiveSpecialIllustDataPtr& data) override;

private:
    void WhenDisabled() override;

    Ref<UIItemIcon> _itemIcon;
    Ref<Button> _tapArea;
    Subscription _tap;

    Event<ArchiveSpecialIllustDataPtr> _tapAreaSubject;
};

} // namespace Tamsel::Archive
