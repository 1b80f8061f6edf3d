/*
 * Reads the player's possessions into the entries that the two lists show. Each adapter takes its
 * snapshot in its constructor, so later gains need a new adapter. Illustrations start with a path
 * alone and fetch their picture on request.
 */
#include "outgame/archive/characters/ArchiveCharacterData.h"

#include "engine/format/Format.h"
#include "masterdata/character/CharacterRows.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/managers/MasterDataManager.h"
#include "outgame/archive/ArchivePicture.h"
#include "userdata/UserPossessions.h"
#include "userdata/records/OwnedRecords.h"

namespace Tamsel::Archive {

ArchiveCharacterData::ArchiveCharacterData(const UserCharacter& character)
    : _charaId(character.CharaID), _rarity(character.Rarity) {
    if (const auto master = MasterDataManager::Instance().PCMaster()[character.CharaID]) {
        _role = master->MainRole;
        _element = master->Element;
    }
}

// The path is built from the folder, so _folderPath has to stay declared before _illustPath. Id 12
// gives a file name of sp_illust_12.png.
ArchiveSpecialIllustData::ArchiveSpecialIllustData(int illustId)
    : _illustId(illustId), _illustPath(Format("{0}sp_illust_{1}.png", _folderPath, illustId)) {}

void ArchiveSpecialIllustData::GetSprite() {
    if (_sprite) {
        return;
    }
    // Set before the request, so that a picture delivered at once can still clear it.
    _isSpriteLoading = true;
    // A weak pointer lets the list go while a picture is loading; the late picture is then
    // dropped.
    const std::weak_ptr<ArchiveSpecialIllustData> self = weak_from_this();
    LoadArchivePicture(_illustPath, [self](std::shared_ptr<Engine::Sprite> sprite) {
        if (const auto illust = self.lock()) {
            illust->_sprite = std::move(sprite);
            illust->_isSpriteLoading = false;
        }
    });
}

ArchiveCharacterAdapter::ArchiveCharacterAdapter() {
    std::vector<std::shared_ptr<UserCharacter>> owned = UserPossessions::Current()->HasCharacters().GetDatas();
    // Empty entries go first, because the sort and the loop read through each pointer.
    std::erase(owned, nullptr);
    std::ranges::stable_sort(owned, {}, [](const std::shared_ptr<UserCharacter>& c) { return c->CharaID; });
    for (const std::shared_ptr<UserCharacter>& character : owned) {
        Add(ArchiveCharacterData(*character));
    }
}

ArchiveSpecialIllustAdapter::ArchiveSpecialIllustAdapter() {
    for (const ItemID& item : UserPossessions::Current()->HasItems().GetKeys()) {
        if (item.Category() == ItemCategory::CharacterIllust) {
            Add(std::make_shared<ArchiveSpecialIllustData>(item.ID()));
        }
    }
}

} // namespace Tamsel::Archive
