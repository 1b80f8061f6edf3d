#pragma once

#include "masterdata/enums/CharacterTraitsFwd.h"
#include "ui/lists/ReusableListAdapter.h"

namespace Engine {
class Sprite;
} // namespace Engine

namespace Tamsel {
struct UserCharacter;
} // namespace Tamsel

namespace Tamsel::Archive {

/// One owned character of the character list, in its default costume.
struct ArchiveCharacterData {
    explicit ArchiveCharacterData(const UserCharacter& character);

    int _charaId = 0;
    uint8_t _dressId = 0;
    Rarity _rarity{};
    /// Zero for a character without a row of its own.
    CharacterRole _role{};
    Element _element{};
};

/// One owned special illustration; its picture is loaded when it is first shown and kept for as long as the list.
class ArchiveSpecialIllustData : public std::enable_shared_from_this<ArchiveSpecialIllustData> {
public:
    explicit ArchiveSpecialIllustData(int illustId);

    /// Loads the picture unless it is there; IsSpriteLoading holds until it arrives.
    void GetSprite();
    bool IsSpriteLoading() const { return _isSpriteLoading; }
    const std::shared_ptr<Sprite>& Sprite() const { return _sprite; }

    int _illustId = 0;
    std::string _folderPath = "Assets/AssetBundles/Items/SpecialIllust/Card/";
    std::string _illustPath;

private:
    std::shared_ptr<Engine::Sprite> _sprite;
    bool _isSpriteLoading = false;
};

using ArchiveSpecialIllustDataPtr = std::shared_ptr<ArchiveSpecialIllustData>;

/// The player's characters by id, read when it is made.
class ArchiveCharacterAdapter : public ReusableListAdapter<ArchiveCharacterData> {
public:
    ArchiveCharacterAdapter();
};

/// The player's special illustrations in the order of the player's data, read when it is made.
class ArchiveSpecialIllustAdapter : public ReusableListAdapter<ArchiveSpecialIllustDataPtr> {
public:
    ArchiveSpecialIllustAdapter();
};

class ArchiveCharacterList {
public:
    ArchiveCharacterList() : _adapter(std::make_shared<ArchiveCharacterAdapter>()) {}
    const std::shared_ptr<ArchiveCharacterAdapter>& Adapter() const { return _adapter; }

private:
    std::shared_ptr<ArchiveCharacterAdapter> _adapter;
};

class ArchiveSpecialIllustList {
public:
    ArchiveSpecialIllustList() : _adapter(std::make_shared<ArchiveSpecialIllustAdapter>()) {}
    const std::shared_ptr<ArchiveSpecialIllustAdapter>& Adapter() const { return _adapter; }

private:
    std::shared_ptr<ArchiveSpecialIllustAdapter> _adapter;
};

} // namespace Tamsel::Archive
