/*
 * Looks up a character or a piece of equipment in the master data and sends the texts to the same
 * five labels. Both paths write every label, with an empty text where data is missing, so a reused
 * panel keeps nothing of what it showed before.
 */
#include "ui/details/UICharaProfile.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Text.h"
#include "masterdata/MasterManager.h"
#include "masterdata/character/PCMasterItem.h"
#include "masterdata/item/ItemIDEx.h"
#include "masterdata/managers/MasterDataManager.h"
#include "masterdata/shop/GachaMasterItem.h"
#include "masterdata/table/RowSearch.h"
#include "ui/icons/Marks.h"
#include "ui/icons/UIUtilIconSetting.h"
#include "util/extensions/StringEx.h"

namespace Tamsel {
namespace {

// The nickname comes from the gacha's pick-up rows, matched by item id for characters and
// equipment alike. It is empty without the gacha data or a matching row.
std::string NicknameOf(int id) {
    const auto& gacha = MasterManager::Current().GachaItem;
    const auto pickUp = gacha ? FirstRow(gacha->GachaPickUpMaster, &GachaPickUpMaster::PickUpItemId, id) : nullptr;
    return pickUp ? pickUp->Nickname : "";
}

} // namespace

DESCRIBE(UICharaProfile) {
    OPTIONAL_FIELDS(_characterNameText, _characterNickname, _characterType, _characterVoiceText, _characterCaptionText);
}

void UICharaProfile::SetCharacterProfile(int charaId) {
    const auto character = MasterDataManager::Instance().PCMaster()[charaId];
    const auto profile = character ? RowAt(MasterManager::Current().PCItem->PCProfileMaster, charaId) : nullptr;
    SetCharacterName(character ? character->FullName : "");
    SetCharacterNickname(NicknameOf(charaId));
    SetCharacterType(character ? IconSettings().GetRoleText(character->MainRole) : "");
    // The prefix is joined only when a profile exists, so that no bare "CV:" is shown.
    SetCharacterVoice(profile ? "CV:" + profile->CharacterVoice : "");
    SetCharacterCaption(profile ? StringEx::ReplaceNewLine(profile->Caption) : "");
}

void UICharaProfile::SetItemProfile(int itemId) {
    const ItemID item = ItemID::Equipment(itemId);
    SetCharacterName(ItemIDEx::GetName(item));
    SetCharacterNickname(NicknameOf(itemId));
    // Equipment is made for a role as a character plays one, and the profile names it in the same place.
    SetCharacterType(IconSettings().GetRoleText(ItemIDEx::GetRole(item)));
    // Clears the voice of a character that the panel may have shown before.
    SetCharacterVoice("");
    SetCharacterCaption(ItemIDEx::GetCaption(item));
}

} // namespace Tamsel
