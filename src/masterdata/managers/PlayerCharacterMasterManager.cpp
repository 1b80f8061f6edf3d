/*
 * Turns a character id and a dress number into table rows, asset paths and bundle loads. Lookups
 * go through Characters, which puts empty tables in place of a group that is not loaded, and
 * GetDress, which puts a blank row in place of a missing one, so the path methods need no null
 * checks for them. Loads pass through LoadFor, which drops ids below 1. Unloading works the path
 * out afresh, so it must find the same dress row as the load did to release the same bundle.
 */
#include "masterdata/managers/PlayerCharacterMasterManager.h"

#include "engine/animation/skeleton/Skeleton.h"
#include "engine/format/Format.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "masterdata/MasterManager.h"
#include "masterdata/character/PCMasterItem.h"
#include "masterdata/enums/ItemCategory.h"
#include "masterdata/icons/ItemIconDistributor.h"
#include "masterdata/item/ItemID.h"
#include "masterdata/managers/MasterDataManager.h"
#include "masterdata/table/RowSearch.h"

namespace Tamsel {
namespace {

/// The character tables in use, or empty ones.
std::shared_ptr<const PCMasterItem> Characters() {
    // Made once and kept, so that callers can search the result without testing for null.
    static const auto none = std::make_shared<const PCMasterItem>();
    const auto group = MasterManager::Current().PCItem;
    return group ? group : none;
}

} // namespace

const Row<PlayerCharacterDressMaster>& PlayerCharacterMasterManager::DummyMasster() {
    static const auto blank = std::make_shared<const PlayerCharacterDressMaster>();
    return blank;
}

Row<PlayerCharacterMaster> PlayerCharacterMasterManager::operator[](int id) const {
    return RowAt(Characters()->PCMaster, id);
}

Row<PlayerCharacterDressMaster> PlayerCharacterMasterManager::GetDress(int id, uint8_t dress) {
    const auto found =
        FirstRow(Characters()->PCDressMaster(), [&](const auto& row) { return row.Id == id && row.DressId == dress; });
    return found ? found : DummyMasster();
}

int PlayerCharacterMasterManager::GetLimitLevel(Rarity rarity) {
    const auto cap = FirstRow(Characters()->LimitLevel(), &PlayerCharacterLimitLevelMaster::Rarity, rarity);
    return cap ? cap->LimitLevel : 0;
}

int PlayerCharacterMasterManager::GetSkillId(int id, int level) const {
    // The last matching row wins, which relies on a character's rows standing in ascending order
    // of level. With milestones at 30 and 50, level 40 takes the skill of 30 and level 60 that of
    // 50; level 20 matches none and falls back to the character's own skill.
    const auto reached =
        RowsWhere(Characters()->ReachLevel(), [&](const auto& row) { return row.Id == id && row.Level <= level; });
    if (!reached.empty()) {
        return reached.back()->SkillId;
    }
    const auto character = (*this)[id];
    return character ? character->SkillId : 0;
}

Row<PCReachLevelMaster> PlayerCharacterMasterManager::GetReachLevel(int id, int level) const {
    // A character without a row of its own has no milestones, even if the milestone table lists
    // its id.
    if (!(*this)[id]) {
        return nullptr;
    }
    return FirstRow(Characters()->ReachLevel(), [&](const auto& row) { return row.Id == id && row.Level == level; });
}

std::string PlayerCharacterMasterManager::GetIconAssetPath(int id, uint8_t dress) {
    const auto row = GetDress(id, dress);
    // A dress with a card shows that illustration's item icon; one whose CardId is below 1 has an
    // icon file of its own.
    return row->CardId < 1 ? Format(IconPathFormat, id, row->Icon)
                           : ItemIconDistributor::GetItemIconPath({ItemCategory::CharacterIllust, row->CardId});
}

std::string PlayerCharacterMasterManager::GetBustUpImagePath(int id, uint8_t dress) {
    // The number in the name is the row's BustUp, not the dress id: character 12 with BustUp 3
    // gives "PC/pc12/pcres12_3_bustup.png".
    return Format(BustUPImagePathFormat, id, GetDress(id, dress)->BustUp);
}

std::string PlayerCharacterMasterManager::GetSpinePath(int id, uint8_t dress) {
    return Format(SpineAssetPathFormat, id, GetDress(id, dress)->Spine);
}

std::string PlayerCharacterMasterManager::GetBattleIconPath(int id, uint8_t dress, bool danger) {
    return Format(danger ? BattleDangerIconNameFormat : BattleIconNameFormat, id, GetDress(id, dress)->BtlIcon);
}

std::optional<std::string> PlayerCharacterMasterManager::GetAtkEffectPath(const PlayerCharacterMaster& character,
                                                                          bool critical) {
    // The row is chosen by the character's AtkEffect, not by its id, so characters can share an
    // effect.
    const auto effect = FirstRow(Characters()->AtkEffects(), &PlayerATKEffectMaster::Id, character.AtkEffect);
    if (!effect) {
        return std::nullopt;
    }
    return Format(AtkEffectPathFormat, critical ? effect->Critical : effect->File);
}

void PlayerCharacterMasterManager::LoadIcon(int id, uint8_t dress, SpriteLoaded result) const {
    LoadFor<Sprite>(id, GetIconAssetPath(id, dress), std::move(result));
}

void PlayerCharacterMasterManager::LoadSymbolIcon(int id, uint8_t dress, SpriteLoaded result) const {
    // Uses the row's Icon number directly, so a dress with a card still gets its own symbol and
    // not the illustration's icon.
    LoadFor<Sprite>(id, Format(SymbolIconAssetNameFormat, id, GetDress(id, dress)->Icon), std::move(result));
}

void PlayerCharacterMasterManager::LoadBustUpIcon(int id, uint8_t dress,
                                                  Action<std::shared_ptr<Texture>> result) const {
    LoadFor<Texture>(id, GetBustUpImagePath(id, dress), std::move(result));
}

void PlayerCharacterMasterManager::LoadSpine(int id, uint8_t dress, Action<Ref<Skeleton>> result) const {
    LoadFor<Skeleton>(id, GetSpinePath(id, dress), std::move(result));
}

Routine PlayerCharacterMasterManager::AwaitSpine(int id, uint8_t dress, Cell<Ref<Skeleton>> into) {
    // Cleared first, so that a skeleton left from an earlier wait is not taken for this one's
    // answer.
    into.Set(nullptr);
    // LoadSpine never calls back for such an id, so waiting on the flag would not end.
    if (id < 1) {
        co_return;
    }
    const Flag answered;
    MasterDataManager::Instance().PCMaster().LoadSpine(id, dress, [into, answered](Ref<Skeleton> prefab) {
        // The cell is filled before the flag is set, so whoever wakes on the flag finds the result
        // in place.
        into.Set(std::move(prefab));
        answered.Set();
    });
    co_await Until(answered);
}

void PlayerCharacterMasterManager::LoadIllustrationThumbnail(const PlayerCharacterDressMaster& dress,
                                                             SpriteLoaded result) const {
    LoadFor<Sprite>(dress.Id, Format(IllustThumbnailAssetNameFormat, dress.Id, dress.DressId), std::move(result));
}

void PlayerCharacterMasterManager::LoadIllustration(const PlayerCharacterDressMaster& dress,
                                                    SpriteLoaded result) const {
    LoadFor<Sprite>(dress.Id, Format(IllustAssetNameFormat, dress.Id, dress.DressId), std::move(result));
}

void PlayerCharacterMasterManager::UnloadSpine(int id, uint8_t dress) const {
    // Matches the check in LoadFor: an id that loaded nothing must not release anything.
    if (id > 0) {
        UnloadAssetBundle(GetSpinePath(id, dress));
    }
}

void PlayerCharacterMasterManager::UnloadAssetBundle(int id, uint8_t dress, const char* format) const {
    // The dress id goes into {1} as it is, without a look at the dress's row, which suits the
    // illustration formats. The call then resolves to the base's overload by full name, visible
    // here through the using declaration in the class.
    UnloadAssetBundle(Format(format, id, dress));
}

uint32_t PlayerCharacterMasterManager::ConvertKey(int id, uint8_t dress) {
    constexpr int IdBits = 24;
    // The dress takes the top 8 bits and the id the lower 24: id 1001 in dress 2 gives 33554432 +
    // 1001 = 33555433. Keys are distinct for ids from 0 to 16777215; higher bits are cut off, so
    // 16777217 would share the key of 1. The dress is widened to unsigned before the shift, as a
    // value of 128 or more would otherwise reach the sign bit of an int.
    return uint32_t{dress} << IdBits | (static_cast<uint32_t>(id) & ((1u << IdBits) - 1));
}

} // namespace Tamsel
