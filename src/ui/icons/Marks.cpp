/*
 * Sets images and colours from one shared set of icon settings, which IconSettings looks up anew
 * on each call. The controls pass their value to it and hand the resulting picture to ShowMark, or
 * the colour to their graphics. The value None hides a rarity, role or element mark. The same
 * settings are also registered as the trait look, through which the master data gets its names and
 * colours.
 */
#include "ui/icons/Marks.h"

#include "engine/ui/graphics/Image.h"
#include "framework/FrameworkServices.h"
#include "masterdata/MasterManager.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/enums/ElementEx.h"
#include "masterdata/quest/QuestMasterItem.h"
#include "masterdata/quest/QuestRows.h"
#include "ui/UiServices.h"
#include "ui/icons/UIUtilIconSetting.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {
namespace {

// Visibility follows the flag and not the sprite, so a shown mark may have a null sprite. A hidden
// image keeps its last sprite. The native size is taken from the sprite and so has to be set after
// it.
void ShowMark(const Ref<Image>& image, bool shown, std::shared_ptr<const Sprite> sprite, bool nativeSize) {
    ComponentEx::SetActive(image, shown);
    if (image && shown) {
        image->SetSprite(std::move(sprite));
        if (nativeSize) {
            image->SetNativeSize();
        }
    }
}

/// The traits as the icon settings show them, for the master data's texts.
class IconTraitLook final : public EnumEx::ITraitLook {
public:
    std::string ElementName(Element element) const override { return IconSettings().GetElementTxt(element); }
    std::string RoleName(CharacterRole role) const override { return IconSettings().GetRoleText(role); }
    std::string ElementRichText(Element element) const override { return IconSettings().GetElementRichText(element); }
    std::string ElementImageFontFormat(Element element) const override {
        return IconSettings().GetElementImageFontFormat(element);
    }
    Color ElementColor(Element element) const override { return IconSettings().GetElementColor(element); }
};

// Has static storage because SetTraitLook gets its address. It must stay above traitLookGiven,
// since objects in one file are initialised in the order they are written.
const IconTraitLook traitLook;
// Exists for its initialiser alone, which registers the look during static initialisation; the
// comma expression supplies the bool.
const bool traitLookGiven = (EnumEx::SetTraitLook(&traitLook), true);

} // namespace

// Never fails: callers can use the result without a check, before the services exist as well as
// without loaded settings. The reference is borrowed, so fetch it again rather than keep it.
const UIUtilIconSetting& IconSettings() {
    static const UIUtilIconSetting blank;
    if (!FrameworkServices::Available()) {
        return blank;
    }
    const std::shared_ptr<const UIUtilIconSetting>& icons = UiServices::IconDisp();
    return icons ? *icons : blank;
}

void ShowSprite(const Ref<Image>& image, std::shared_ptr<const Sprite> sprite) {
    if (image) {
        // The null check has to come before the sprite is moved from in the next statement.
        image->Owner().SetActive(sprite != nullptr);
        image->SetSprite(std::move(sprite));
    }
}

void UIRarityCtrl::SetRarity(Rarity rarity) {
    const UIUtilIconSetting& icons = IconSettings();
    ShowMark(_rarity, rarity != Rarity::None, isMark ? icons.GetRareMark(rarity) : icons.GetRareSprite(rarity),
             isNativeSize);
}

void UIRoleCtrl::SetRole(CharacterRole role) {
    ShowMark(_role, role != CharacterRole::None, IconSettings().GetRoleIcon(role), isNativeSize);
}

void UIElementCtrl::SetElement(Element element) {
    ShowMark(_element, element != Element::None, IconSettings().GetElementSprite(element), _isNativeSize);
}

void UIElementColorCtrl::SetElement(Element elm) {
    for (const Ref<Graphic>& target : _targets) {
        if (target) {
            target->SetColor(IconSettings().GetElementColor(elm));
        }
    }
}

void UIAttributeCtrl::SetAttribute(int value) {
    // Value 5 is binary 101 and so has the elements numbered 0 and 2. Shifting a negative value
    // leaves it negative, and its remainder is 0 or -1, never 1.
    const auto has = [value](Element element) { return (value >> static_cast<int>(element)) % 2 == 1; };
    SetAttribute(has(Element::Red), has(Element::Blue), has(Element::Green), has(Element::Yerrow));
}

void UIAttributeCtrl::SetAttribute(bool red, bool blue, bool green, bool yellow) {
    ComponentEx::SetActive(_red, red);
    ComponentEx::SetActive(_blue, blue);
    ComponentEx::SetActive(_green, green);
    ComponentEx::SetActive(_yellow, yellow);
}

void UIAttributeCtrl::SetAttribute(int mapId, int stageId, int questId) {
    const auto& quests = MasterManager::Current().QuestMasterItems;
    // For an unknown quest the marks keep what they showed before.
    if (const auto quest = quests ? quests->Find(mapId, stageId, questId) : nullptr) {
        SetAttribute(quest->Element);
    }
}

} // namespace Tamsel
