/*
 * Fills a character icon from a character pack or from a bare character id. The setters load the
 * portrait, gather the traits and pass them to SetCharacterParam, which updates the marks, level
 * and stance. For a bare id, the traits come from the character's master row. The bonus label is
 * borrowed from a factory: DispIncreaseObj holds it until DisposeIncrease gives it back, on a new
 * character, on Dispose or when the icon is disabled.
 */
#include "ui/icons/characters/UICharaIcon.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "framework/FrameworkServices.h"
#include "masterdata/character/CharacterRows.h"
#include "masterdata/enums/CharacterTraits.h"
#include "masterdata/managers/MasterDataManager.h"
#include "ui/UiServices.h"
#include "ui/factories/IncreaseDispFactory.h"
#include "ui/icons/UIUtilIconSetting.h"
#include "ui/icons/characters/UICharaImage.h"
#include "ui/text/UITextCtrlObj.h"
#include "userdata/status/StatusUICharaParamPack.h"
#include "util/extensions/ComponentEx.h"

namespace Tamsel {
namespace {

struct Traits {
    Element element = Element::None;
    Rarity rarity = Rarity::None;
    CharacterRole role = CharacterRole::None;
};

// An id without a row gives None for all three traits, which hides the rarity and role marks.
Traits TraitsOf(int charaId) {
    const auto row = MasterDataManager::Instance().PCMaster()[charaId];
    return row ? Traits{row->Element, row->Rarity, row->MainRole} : Traits{};
}

// Null while the services are not available, which can also be the case when an icon is disabled
// or disposed of, so callers check the result.
Ref<IncreaseDispFactory> IncreaseFactory() {
    return FrameworkServices::Available() ? UiServices::IncreaseDispFactory() : nullptr;
}

} // namespace

DESCRIBE(UICharaIcon) {
    FIELDS(_sprites, _dispIncrease);
    OPTIONAL_FIELDS(_icon, _element, _screen, _rarity, _role, _level, _levelTmp, _organaizedAnchor, _stanceThumbnail,
                    _stanceLimitBreak, _subRole);
}

void UICharaIcon::SetSelected(bool selected) {
    ComponentEx::SetActive(_screen, selected);
}

void UICharaIcon::Dispose() {
    if (_icon) {
        _icon->Dispose();
    }
    DisposeIncrease();
}

void UICharaIcon::SetCharacter(const CharacterPack& pack) {
    SetSelected(false);
    if (!pack) {
        // Id 0 stands for no character here, and white takes the last element's tint off the frame
        // parts.
        Load(0, 0);
        SetElementColor(Color::White);
        return;
    }
    Load(pack->CharacterId(), pack->DressId());
    SetCharacterParam(pack->Element(), pack->Rar(), pack->Role(), pack->Level(), pack->CurrentStance().get());
    // Has to come after SetCharacterParam, which gives back the bonus label and would remove a new
    // one at once.
    AddIncrease(pack->CharacterId());
}

void UICharaIcon::SetCharacter(int charaId, uint8_t dressId) {
    Load(charaId, dressId);
    const Traits traits = TraitsOf(charaId);
    // Level 0 is still a level, so the labels show 0; only an empty optional hides them. No stance
    // is passed, so the stance thumbnail is hidden.
    SetCharacterParam(traits.element, traits.rarity, traits.role, 0);
    AddIncrease(charaId);
}

void UICharaIcon::SetSimple(int charaId, uint8_t dressId, Rarity rar, bool detail) {
    SetSelected(false);
    Load(charaId, dressId);
    // The rarity is the caller's in either case. Without detail no row is read, and the element
    // and role stay None.
    const Traits traits = detail ? TraitsOf(charaId) : Traits{};
    SetCharacterParam(traits.element, rar, traits.role, std::nullopt);
}

void UICharaIcon::SetSprite(int charId, uint8_t dressId, Rarity rarity, std::optional<int> level, bool dispRole) {
    // Without a portrait the whole call is skipped, marks included, unlike in SetCharacter and
    // SetSimple.
    if (_icon) {
        Load(charId, dressId);
        const Traits traits = TraitsOf(charId);
        SetCharacterParam(traits.element, rarity, dispRole ? traits.role : CharacterRole::None, level);
    }
}

// The element argument is unnamed because it is not used; the element comes from the character's
// row.
void UICharaIcon::SetBustUpSprite(int charId, uint8_t dressId, Tamsel::Element, Rarity rarity, CharacterRole role,
                                  int level) {
    if (_icon) {
        Load(charId, dressId);
        SetCharacterParam(TraitsOf(charId).element, rarity, role, level);
    }
}

void UICharaIcon::SetCharacterParam(Tamsel::Element element, Rarity rarity, CharacterRole role,
                                    std::optional<int> level, const StatusUIStanceParamPack* stance) {
    // Icons can be filled again for another character, so the last one's bonus label goes first.
    // Callers that want a bonus add it afterwards.
    DisposeIncrease();
    SetElement(IconSettings().GetElementSprite(element));
    SetElementColor(IconSettings().GetElementColor(element));
    SetRarity(rarity);
    SetRole(role);
    SetLevel(level);
    ComponentEx::SetActive(_stanceThumbnail, stance != nullptr);
    // Without a stance these two parts keep their old content. With one at level 3 the text is
    // "+3".
    if (stance) {
        ComponentEx::SetText(_stanceLimitBreak, Format("+{0}", stance->CurrentLevel()));
        SetImageSprite(_subRole, IconSettings().GetRoleIcon(stance->SubRole()));
    }
}

void UICharaIcon::Load(int charId, uint8_t dressId) {
    if (_icon) {
        _icon->Load(charId, dressId);
    }
}

void UICharaIcon::SetLevel(std::optional<int> level) {
    // Content may have either kind of label, or both; they get the same level.
    for (const Ref<Text>& label : {_level, _levelTmp}) {
        ComponentEx::SetActive(label, level.has_value());
        if (level) {
            ComponentEx::SetText(label, *level);
        }
    }
}

void UICharaIcon::SetElementColor(Color color) {
    for (const SpriteSetting& part : _sprites) {
        if (part.ApplyElementColor) {
            part.SetColor(color);
        }
    }
}

std::shared_ptr<const Sprite> UICharaIcon::Element() const {
    return _element ? _element->GetSprite() : nullptr;
}

void UICharaIcon::AddIncrease(int charaId) {
    // Gives back the earlier label before the field is overwritten, so that repeated calls never
    // hold more than one.
    DisposeIncrease();
    if (const auto factory = IncreaseFactory(); factory && _dispIncrease) {
        DispIncreaseObj = factory->UseIncrease(Owner(), charaId);
    }
}

void UICharaIcon::DisposeIncrease() {
    // Emptying the field first means that a second call, such as Dispose followed by WhenDisabled,
    // does not return the same label twice. Without a factory the reference is just dropped.
    const Ref<UITextCtrlObj> label = std::exchange(DispIncreaseObj, nullptr);
    if (const auto factory = IncreaseFactory(); factory && label) {
        factory->Unuse(label);
    }
}

void UICharaIcon::SetImageColor(const Ref<Image>& img, Color col) {
    if (img) {
        // The colour's own alpha is ignored, so tinting does not undo a fade made with
        // SetAlphaColor.
        img->SetColor({col.r, col.g, col.b, img->Alpha()});
    }
}

void UICharaIcon::SetAlphaColor(const Ref<Image>& img, float alpha) {
    if (img) {
        img->SetAlpha(alpha);
    }
}

DESCRIBE(UICharaIconMulti) {
    OPTIONAL_FIELDS(_hostMark, _ownerName, _ownerRank);
}

// Independent of the character setters: filling the icon with another character leaves these three
// parts as they are, so call this again when the owner changes.
void UICharaIconMulti::SetMultiInformation(bool isOwner, std::string_view ownerName, int ownerRank) {
    ComponentEx::SetActive(_hostMark, isOwner);
    ComponentEx::SetText(_ownerName, ownerName);
    ComponentEx::SetText(_ownerRank, ownerRank);
}

} // namespace Tamsel
